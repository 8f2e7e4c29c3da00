#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tervo {

class CalculationWindow;

// The surface coefficient dialog: the user describes the outer surface of the installation (inside or
// outside, orientation, wind, cladding or emissivity, sheet width) and the dialog computes h for the
// installation the calculation window describes. The result is left in SurfaceCoeff of CurrentValues
// with SurfaceCoeffFromDialog set; the h button copies it into the h line.
class SurfaceCoefficientDialog
{
public:
    // A row of the read-only summary of the calculation window's inputs. Every activation lists its
    // rows again after those of the one before, counting them from the summary's first row; the view
    // places each row by that count.
    struct SummaryRow
    {
        QString label;
        QString value;
        QString unit;
        bool hasUnit = false;
        int row = 0;
    };

    explicit SurfaceCoefficientDialog(CalculationWindow& form);
    SurfaceCoefficientDialog(const SurfaceCoefficientDialog&) = delete;
    SurfaceCoefficientDialog& operator=(const SurfaceCoefficientDialog&) = delete;

    // The controls, in their design state. Radio buttons: inside/outside and vertical/horizontal.
    bool TntRadioButton1 = true;            // inside
    bool TntRadioButton2 = false;           // outside
    bool TntRadioButton3 = false;           // vertical
    bool TntRadioButton4 = true;            // horizontal
    bool outsideVisible = true;             // TntRadioButton2
    bool orientationVisible = true;         // TntRadioButton3, TntRadioButton4
    bool windSpeedVisible = false;          // TntLabel4, TntEdit2
    bool claddingVisible = true;            // TntLabel5, TntComboBox1
    bool sheetWidthVisible = true;          // TntLabel6, TntEdit3
    QString TntEdit1;                       // emissivity
    QString TntEdit2 = QStringLiteral("0"); // wind speed, m/s (US units: mph)
    QString TntEdit3 = QStringLiteral("1"); // sheet width, m (US units: ft)
    QStringList claddingItems;              // TntComboBox1
    int claddingIndex = -1;
    QString claddingText;
    QList<SummaryRow> summary;

    // The labels of the wind speed and the sheet width, naming the units the window shows.
    QString windSpeedLabel() const;
    QString sheetWidthLabel() const;

    // Shows the dialog modally; returns when it has closed.
    void showModal();

    void show();
    void activate();
    void clearSummary();
    void selectInside();
    void selectOutside();
    void selectVertical();
    void selectHorizontal();
    // A key typed into the emissivity edit: returns the key it takes (0 = discarded) and appends it.
    QChar typeEmissivityKey(QChar key);
    // A cladding chosen in the box; -1 for text typed into it.
    void chooseCladding(int index);
    void computeAndClose(); // the continue button
    void cancel();          // the close button
    void showHelp();
    void closeWindow(); // the window's close box

    bool isOpen() const { return m_open; }
    CalculationWindow& form() const { return m_form; }

    // The h of the dialog's default choices (inside, horizontal, the steel emissivity) for the inputs
    // the calculation window holds now, as the calculations use it for a bare surface. On failure the
    // previous SurfaceCoeff is returned, silently.
    static double AutoSurfaceCoefficient(CalculationWindow& form);

    std::function<void()> onChange;

private:
    void close();
    void changed();

    CalculationWindow& m_form;
    bool m_open = false;
};

} // namespace tervo
