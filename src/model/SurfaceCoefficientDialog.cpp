#include "model/SurfaceCoefficientDialog.h"

#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
#include "model/CalculationSteps.h"
#include "model/CalculationWindow.h"
#include "model/Session.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/FloatMath.h"
#include "util/KeyFilter.h"
#include "util/NumberText.h"

#include <exception>

namespace tervo {

namespace {

// Tops of the summary rows inside the parameter box.
constexpr int SummaryTop = 120;
constexpr int SummaryRowHeight = 16;

const ParameterLine& lineAt(const CalculationWindow& form, int index)
{
    if (index < 0 || index >= form.inputLines.count())
        throw listIndexOutOfBounds(index);
    return form.inputLines[index];
}

// Tells the view once a handler has finished, however it left.
class ChangeNotice
{
public:
    explicit ChangeNotice(const std::function<void()>& onChange) : m_onChange(onChange) {}
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;
    ~ChangeNotice()
    {
        if (m_onChange)
            m_onChange();
    }

private:
    const std::function<void()>& m_onChange;
};

enum class Surface
{
    Pipe,
    Sheet
};
enum class Location
{
    Inside,
    Outside
};

// One run of the h computation: the surface temperature depends on h and h on the surface temperature,
// so both are iterated together from a surface nine tenths of the way from the medium to the air.
class SurfaceCoeffRun
{
public:
    SurfaceCoeffRun(SurfaceCoefficientDialog& dialog, Surface surface, Location location)
        : m_dialog(dialog), m_form(dialog.form()), m_session(m_form.session()),
          m_materials(m_form.materials()), m_surface(surface), m_location(location)
    {
    }

    bool run();

private:
    bool sheet() const { return m_surface == Surface::Sheet; }
    int geometry() const { return sheet() ? lgFlat : lgPipe; }
    bool refuse() const;
    double readEmissivity() const;
    // The 21 passes for a layer of thickness s; leaves the surface temperature in m_thetaS.
    double iterate(double s);

    SurfaceCoefficientDialog& m_dialog;
    CalculationWindow& m_form;
    Session& m_session;
    MaterialTable m_materials;
    Surface m_surface;
    Location m_location;

    double m_thetaA = 0.0;
    double m_thetaM = 0.0;
    double m_diameter = 0.0;
    double m_emissivity = 0.0;
    double m_speed = 0.0;
    double m_height = 0.0;
    int m_material = -1;
    int m_convection = ccVerticalFree;
    double m_thetaS = 0.0;
};

bool SurfaceCoeffRun::refuse() const
{
    m_session.ui.plain(tx(txtMsgEnterSensibleValues));
    return false;
}

double SurfaceCoeffRun::readEmissivity() const
{
    if (m_surface == Surface::Pipe && m_location == Location::Inside) {
        // Only this variant forgives a half-typed emissivity: it computes with the one stored last.
        try {
            return parseNumber(m_dialog.TntEdit1);
        } catch (const Error&) {
            return m_session.values.Emissivity;
        }
    }
    return parseNumber(m_dialog.TntEdit1);
}

double SurfaceCoeffRun::iterate(double s)
{
    const double outer = sheet() ? 0.0 : m_diameter + 2 * s;
    const double length = sheet() ? m_height : outer;
    m_thetaS = m_thetaM + 0.9 * (m_thetaA - m_thetaM);
    double h = 0.0;
    for (int pass = 0; pass < 21; ++pass) {
        const double conductance =
            sheet()
                ? LayerConductance(m_thetaM, m_thetaS, s, 0, m_materials, m_material, lgFlat)
                : LayerConductance(m_thetaM, m_thetaS, m_diameter, outer, m_materials, m_material, lgPipe);
        h = SurfaceCoefficient(m_thetaS, m_thetaA, m_emissivity, length, m_speed, m_convection);
        m_thetaS = SurfaceTemperature(m_thetaM, m_thetaA, conductance, h, outer, geometry());
    }
    return h;
}

bool SurfaceCoeffRun::run()
{
    const KindLayout& layout = m_form.layout();
    CurrentValues& values = m_session.values;
    const bool condensation = m_form.kind() == ctCondensationPipe || m_form.kind() == ctCondensationSheet;

    m_thetaA = calc::value(lineAt(m_form, 0));
    m_thetaM = calc::value(lineAt(m_form, 1));
    if (condensation && m_thetaA < m_thetaM)
        return refuse();
    if (!sheet())
        m_diameter = calc::value(lineAt(m_form, layout.diameterLine()));
    // The condensation kinds seek the thickness; the stored one only seeds the search.
    double s =
        condensation ? values.InsulationThickness : calc::value(lineAt(m_form, layout.thicknessLine()));
    m_material = lineAt(m_form, layout.materialLine()).MaterialIndex();
    const double humidity = condensation ? calc::value(lineAt(m_form, layout.humidityLine())) : 0.0;

    m_emissivity = readEmissivity();
    if (m_location == Location::Outside)
        m_speed = parseNumber(m_dialog.TntEdit2);

    m_diameter *= 0.001;
    s *= 0.001;

    if (!calc::within(m_emissivity, 0.0, 1.0) || !calc::within(s, 0.0, 0.5))
        return refuse();
    if (m_location == Location::Outside && m_speed > 10)
        return refuse();

    if (sheet()) {
        values.SheetWidth = parseNumber(m_dialog.TntEdit3);
        m_height = values.SheetWidth;
    }

    if (m_location == Location::Outside)
        m_convection = sheet() ? ccWallWind : ccPipeWind;
    else if (sheet() || !m_dialog.TntRadioButton4)
        m_convection = ccVerticalFree;
    else
        m_convection = ccHorizontalPipeFree;

    double h = iterate(s);

    if (condensation) {
        const double dewPoint = DewPoint(m_thetaA, humidity);
        if (dewPoint < m_thetaM) {
            // No condensation to fear: h of the surface at the dew point of the stored humidity, radiation
            // linearised at the mean of air and dew point plus free convection of a large surface.
            const double phi = values.RelHumidity;
            const double theta = fp::pow(0.01 * phi, 0.1246882793) * (109.8 + m_thetaA) - 109.8;
            const double meanKelvin = (m_thetaA + theta) / 2 + 273.15;
            h = fp::checked(2.268e-7 * m_emissivity * fp::pow(meanKelvin, 3.0) +
                            1.74 * fp::pow(m_thetaA - theta, 0.333333333333));
        } else {
            for (int pass = 0; pass < 10; ++pass) {
                const double target = DewPoint(m_thetaA, humidity);
                const std::optional<double> thickness =
                    ThicknessForSurfaceTemp(m_thetaM, m_thetaA, sheet() ? 0.0 : m_diameter, h, target,
                                            m_materials, m_material, geometry());
                if (!thickness)
                    return refuse();
                s = *thickness;
                h = iterate(s);
            }
        }
    }

    values.SurfaceCoeff = h;
    if (m_session.config.ShowSurfaceTemp) {
        m_session.ui.plain(tx(txtSurfaceTemp) + QStringLiteral(": ") + formatNumber("#0.0", m_thetaS) +
                           tx(txtUnitCelsius));
    }
    return true;
}

} // namespace

SurfaceCoefficientDialog::SurfaceCoefficientDialog(CalculationWindow& form) : m_form(form) {}

void SurfaceCoefficientDialog::changed()
{
    if (onChange)
        onChange();
}

void SurfaceCoefficientDialog::showModal()
{
    TntFormShow();
    FormActivate();
    m_open = true;
    changed();
    m_form.session().ui.runSurfaceCoefficientDialog(*this);
    // However the view ended the modal loop, the caller finds the dialog closed.
    if (m_open)
        closeWindow();
}

void SurfaceCoefficientDialog::close()
{
    if (!m_open)
        return;
    m_open = false;
    TntFormClose();
}

void SurfaceCoefficientDialog::TntFormShow()
{
    const ChangeNotice notice(onChange);
    sheetWidthVisible = false;
    if (!isPipeKind(m_form.kind())) {
        orientationVisible = false;
        TntEdit3 = formatNumber("#0.00", m_form.session().values.SheetWidth);
        sheetWidthVisible = true;
    }
    m_form.session().SurfaceCoeffFromDialog = false;
}

void SurfaceCoefficientDialog::FormActivate()
{
    const ChangeNotice notice(onChange);
    const Session& session = m_form.session();
    if (!TntRadioButton1)
        TntRadioButton1Click();
    TntEdit1 = formatNumber("#0.00", session.values.Emissivity);
    TntEdit2 = QStringLiteral("1");

    claddingItems = session.config.CladdingNames;
    claddingIndex = -1;
    claddingText = tx(txtSelect);

    // Each activation lays a fresh set of rows, starting again at the top.
    int k = 0;
    for (const auto& line : m_form.inputLines) {
        if (line->ParaLinehButtonAvailable())
            continue;
        SummaryRow row;
        row.label = line->ParaLineLabelText();
        if (line->ParaLineEditAvailable())
            row.value = line->ParaLineEditText();
        if (line->ParaLineMaterialAvailable())
            row.value = line->MaterialText();
        row.hasUnit = line->ParaLineUnitAvailable();
        if (row.hasUnit)
            row.unit = line->UnitText();
        row.top = SummaryTop + SummaryRowHeight * k;
        summary.append(row);
        ++k;
    }
}

void SurfaceCoefficientDialog::TntFormClose()
{
    const ChangeNotice notice(onChange);
    summary.clear();
}

void SurfaceCoefficientDialog::TntRadioButton1Click()
{
    const ChangeNotice notice(onChange);
    TntRadioButton1 = true;
    TntRadioButton2 = false;
    windSpeedVisible = false;
    if (isPipeKind(m_form.kind()))
        orientationVisible = true;
}

void SurfaceCoefficientDialog::TntRadioButton2Click()
{
    const ChangeNotice notice(onChange);
    TntRadioButton1 = false;
    TntRadioButton2 = true;
    windSpeedVisible = true;
    orientationVisible = false;
}

void SurfaceCoefficientDialog::selectVertical()
{
    const ChangeNotice notice(onChange);
    TntRadioButton3 = true;
    TntRadioButton4 = false;
}

void SurfaceCoefficientDialog::selectHorizontal()
{
    const ChangeNotice notice(onChange);
    TntRadioButton3 = false;
    TntRadioButton4 = true;
}

QChar SurfaceCoefficientDialog::TntEdit1KeyPress(QChar key)
{
    const QChar taken = numericKey(key);
    if (taken.isNull())
        return taken;
    const ChangeNotice notice(onChange);
    if (taken == BackspaceKey)
        TntEdit1.chop(1);
    else
        TntEdit1.append(taken);
    // A typed emissivity no longer belongs to the cladding that was chosen.
    claddingIndex = -1;
    claddingText = tx(txtSelect);
    return taken;
}

void SurfaceCoefficientDialog::TntComboBox1Change(int index)
{
    const ChangeNotice notice(onChange);
    Session& session = m_form.session();
    claddingIndex = index;
    if (index >= 0 && index < claddingItems.count())
        claddingText = claddingItems.at(index);
    try {
        if (index < 0 || index >= session.config.Claddings.count())
            throw listIndexOutOfBounds(index);
        const double emissivity = session.config.Claddings.at(index).SurfaceEmissivity;
        if (emissivity == 0.0)
            throw Error(tx(txtErrZeroEpsilon));
        TntEdit1 = formatNumber("#0.00", emissivity);
        session.values.Emissivity = emissivity;
    } catch (const std::exception& e) {
        session.ui.error(tx(txtErrCladding) + failureText(e));
        TntEdit1 = formatNumber("#0.00", session.values.Emissivity);
        session.SurfaceCoeffFromDialog = false;
        close();
    }
}

void SurfaceCoefficientDialog::Button1Click()
{
    const ChangeNotice notice(onChange);
    Session& session = m_form.session();
    const bool sheet = !isPipeKind(m_form.kind());
    try {
        bool valid = false;
        if (TntRadioButton2) {
            valid = claddingIndex >= 0 && !TntEdit1.isEmpty() && !TntEdit2.isEmpty() &&
                    parseNumber(TntEdit2) >= 0;
            // Outside, a still air gives no h of its own: the wind is what this case is about.
            if (valid && !(parseNumber(TntEdit2) > 0))
                valid = false;
        } else {
            valid = !TntEdit1.isEmpty() && !TntEdit2.isEmpty() && parseNumber(TntEdit2) >= 0;
        }
        if (!valid) {
            session.ui.warning(tx(txtMsgEnterSensibleValues));
            return;
        }

        if (TntRadioButton1 && sheet && sheetWidthVisible && parseNumber(TntEdit3) <= 0) {
            // The h the user had must survive a refused width: closing now writes SurfaceCoeff back.
            session.ui.plain(tx(txtErrSheetWidth));
            return;
        }

        bool written = false;
        if (TntRadioButton1)
            written = sheet ? CalcSurfaceCoeffSheetInside(*this) : CalcSurfaceCoeffPipeInside(*this);
        else
            written = sheet ? CalcSurfaceCoeffSheetOutside(*this) : CalcSurfaceCoeffPipeOutside(*this);
        // A refused run has told the user why; the dialog stays open so that the input can be mended
        // rather than an unchanged h being passed off as computed.
        if (!written)
            return;

        session.SurfaceCoeffFromDialog = true;
        close();
    } catch (const std::exception& e) {
        if (!m_quiet)
            session.ui.error(tx(txtErrCalculateH) + failureText(e));
    }
}

void SurfaceCoefficientDialog::Button2Click()
{
    const ChangeNotice notice(onChange);
    m_form.session().SurfaceCoeffFromDialog = false;
    claddingIndex = -1;
    claddingText.clear();
    close();
}

void SurfaceCoefficientDialog::Button3Click()
{
    const ChangeNotice notice(onChange);
    m_form.session().ui.showHelpText(tx(txtInfoSurfaceCoefficient));
    // Back from the help window the dialog is activated again.
    FormActivate();
}

void SurfaceCoefficientDialog::closeWindow()
{
    const ChangeNotice notice(onChange);
    m_form.session().SurfaceCoeffFromDialog = false;
    close();
}

double SurfaceCoefficientDialog::AutoSurfaceCoefficient(CalculationWindow& form)
{
    Session& session = form.session();
    session.SurfaceCoeffFromDialog = false;
    const double previous = session.values.SurfaceCoeff;
    try {
        // Never shown: show and activation do not run, so wind speed and sheet width keep their design
        // state.
        SurfaceCoefficientDialog dialog(form);
        dialog.m_quiet = true;
        dialog.TntRadioButton1 = true;
        dialog.TntRadioButton2 = false;
        dialog.TntRadioButton3 = false;
        dialog.TntRadioButton4 = true;
        dialog.TntEdit1 = formatNumber("#0.00", session.config.SteelEmissivity);
        dialog.Button1Click();
    } catch (const std::exception&) {
        session.values.SurfaceCoeff = previous;
    }
    return session.values.SurfaceCoeff;
}

bool CalcSurfaceCoeffPipeInside(SurfaceCoefficientDialog& dialog)
{
    return SurfaceCoeffRun(dialog, Surface::Pipe, Location::Inside).run();
}

bool CalcSurfaceCoeffPipeOutside(SurfaceCoefficientDialog& dialog)
{
    return SurfaceCoeffRun(dialog, Surface::Pipe, Location::Outside).run();
}

bool CalcSurfaceCoeffSheetInside(SurfaceCoefficientDialog& dialog)
{
    return SurfaceCoeffRun(dialog, Surface::Sheet, Location::Inside).run();
}

bool CalcSurfaceCoeffSheetOutside(SurfaceCoefficientDialog& dialog)
{
    return SurfaceCoeffRun(dialog, Surface::Sheet, Location::Outside).run();
}

} // namespace tervo
