#include "model/SurfaceCoefficientDialog.h"

#include "calculation/SurfaceCoefficientCalculation.h"
#include "config/TextTable.h"
#include "engine/HeatTransfer.h"
#include "engine/SurfaceCoefficient.h"
#include "model/CalculationHandlers.h"
#include "model/CalculationMessages.h"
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

// What the dialog's controls hold for one computation of h: its choices and the texts of its edits.
struct SurfaceChoice
{
    SurfaceDescription::Location location = SurfaceDescription::Location::Inside;
    bool horizontal = true;
    QString emissivity;
    QString windSpeed;
    QString sheetWidth;
    // The units of the wind speed and the sheet width.
    UnitChoice units;
};

// One computation of h for the installation the calculation window describes: reads its lines and the
// dialog's texts, has the engine compute, and leaves h in SurfaceCoeff. Returns false after telling the
// user why the inputs were refused; throws for a text that does not parse and for a fault of the
// arithmetic, with nothing written but the sheet width.
class SurfaceCoeffRun
{
public:
    SurfaceCoeffRun(CalculationWindow& form, const SurfaceChoice& choice)
        : m_form(form), m_session(form.session()), m_choice(choice)
    {
    }

    bool run();

private:
    bool sheet() const { return !isPipeKind(m_form.kind()); }
    bool refuse(const calculation::Refusal& refusal) const;
    double readEmissivity() const;
    bool runAdvanced(const SurfaceDescription& surface);

    CalculationWindow& m_form;
    Session& m_session;
    const SurfaceChoice& m_choice;
};

bool SurfaceCoeffRun::refuse(const calculation::Refusal& refusal) const
{
    tellRefusal(m_session, refusal);
    return false;
}

double SurfaceCoeffRun::readEmissivity() const
{
    if (!sheet() && m_choice.location == SurfaceDescription::Location::Inside) {
        // Only this variant forgives a half-typed emissivity: it computes with the one stored last.
        try {
            return parseNumber(m_choice.emissivity);
        } catch (const Error&) {
            return m_session.values.Emissivity;
        }
    }
    return parseNumber(m_choice.emissivity);
}

bool SurfaceCoeffRun::run()
{
    using CV = CurrentValues;
    CurrentValues& values = m_session.values;

    calculation::SurfaceCoefficientInput in;
    SurfaceDescription& surface = in.surface;
    surface.shape = sheet() ? SurfaceDescription::Shape::Sheet : SurfaceDescription::Shape::Pipe;
    surface.location = m_choice.location;
    surface.horizontal = m_choice.horizontal;
    surface.condensation = m_form.kind() == ctCondensationPipe || m_form.kind() == ctCondensationSheet;

    // The lines are read in this order, and a refusal of condensation comes before the rest is read:
    // the calculation's first check takes the two temperatures alone.
    surface.ambientTemp = calc::value(m_form.input(&CV::AmbientTemp));
    surface.mediumTemp = calc::value(m_form.input(&CV::MediumTemp));
    if (const std::optional<calculation::Refusal> refusal = calculation::surfaceRefusal(surface))
        return refuse(*refusal);
    const double diameter = sheet() ? 0.0 : calc::value(m_form.input(&CV::PipeDiameter));
    // The condensation kinds seek the thickness; the stored one only seeds the search. The advanced
    // kinds seek it, or have several layers, in their own calculation.
    const bool advanced = isAdvancedKind(m_form.kind());
    const double thickness = advanced               ? 0.0
                             : surface.condensation ? values.InsulationThickness
                                                    : calc::value(m_form.input(&CV::InsulationThickness));
    if (surface.condensation)
        surface.relativeHumidity = calc::value(m_form.input(&CV::RelHumidity));
    surface.emissivity = readEmissivity();
    if (surface.location == SurfaceDescription::Location::Outside)
        surface.windSpeed = fromShown(Quantity::Speed, parseNumber(m_choice.windSpeed), m_choice.units);
    surface.pipeDiameter = diameter * 0.001;
    surface.thickness = thickness * 0.001;

    // The width is kept once the description passed the checks, whatever the calculation then says.
    if (const std::optional<calculation::Refusal> refusal = calculation::surfaceRefusal(surface))
        return refuse(*refusal);
    if (sheet()) {
        values.SheetWidth = fromShown(Quantity::Length, parseNumber(m_choice.sheetWidth), m_choice.units);
        surface.sheetHeight = values.SheetWidth;
    }
    if (advanced)
        return runAdvanced(surface);
    surface.storedHumidity = values.RelHumidity;
    in.law = m_form.conductivityLaw(m_form.inputOfKind(lkMaterial).MaterialIndex());
    in.reportSurfaceTemp = m_session.config.ShowSurfaceTemp;

    const calculation::Outcome<calculation::SurfaceCoefficientFigures> outcome =
        calculation::surfaceCoefficientOf(in);
    if (!outcome.ok())
        return refuse(*outcome.refusal);
    values.SurfaceCoeff = outcome.result.h;
    tellNotices(m_session, outcome.notices);
    return true;
}

// h at the surface the advanced calculation of form arrives at.
std::optional<double> advancedSurfaceCoefficient(CalculationWindow& form, const OuterSurface& surface)
{
    switch (form.kind()) {
    case ctPersonnelProtectionPipe:
    case ctPersonnelProtectionSheet:
        return personnelProtectionSurfaceCoefficient(form, surface);
    case ctEconomicThicknessPipe:
    case ctEconomicThicknessSheet:
        return economicSurfaceCoefficient(form, surface);
    case ctMultiLayerPipe:
    case ctMultiLayerSheet:
        return multiLayerSurfaceCoefficient(form, surface);
    default:
        return std::nullopt;
    }
}

// The advanced kinds' own calculation finds the surface, and h is computed at its temperature. The
// surface described is kept for their calculations.
bool SurfaceCoeffRun::runAdvanced(const SurfaceDescription& surface)
{
    OuterSurface outer;
    outer.emissivity = surface.emissivity;
    outer.convectionCase = convectionCaseOf(surface);
    outer.windSpeed = surface.windSpeed;
    if (sheet())
        outer.wallHeight = surface.sheetHeight;
    const std::optional<double> h = advancedSurfaceCoefficient(m_form, outer);
    if (!h)
        return refuse({calculation::RefusalCode::InputsOutOfRange});
    m_session.DialogSurface = outer;
    m_session.values.SurfaceCoeff = *h;
    return true;
}

SurfaceChoice choiceOf(const SurfaceCoefficientDialog& dialog)
{
    SurfaceChoice choice;
    choice.location =
        dialog.TntRadioButton2 ? SurfaceDescription::Location::Outside : SurfaceDescription::Location::Inside;
    choice.horizontal = dialog.TntRadioButton4;
    choice.emissivity = dialog.TntEdit1;
    choice.windSpeed = dialog.TntEdit2;
    choice.sheetWidth = dialog.TntEdit3;
    choice.units = dialog.form().session().units();
    return choice;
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
    show();
    activate();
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
    clearSummary();
}

QString SurfaceCoefficientDialog::windSpeedLabel() const
{
    return labelInUnits(tx(txtWindSpeed), Quantity::Speed, m_form.session().units());
}

QString SurfaceCoefficientDialog::sheetWidthLabel() const
{
    return labelInUnits(tx(txtSheetWidth), Quantity::Length, m_form.session().units());
}

void SurfaceCoefficientDialog::show()
{
    const ChangeNotice notice(onChange);
    sheetWidthVisible = false;
    if (!isPipeKind(m_form.kind())) {
        orientationVisible = false;
        const UnitChoice units = m_form.session().units();
        TntEdit3 =
            formatNumber("#0.00", toShown(Quantity::Length, m_form.session().values.SheetWidth, units));
        sheetWidthVisible = true;
    }
    m_form.session().SurfaceCoeffFromDialog = false;
}

void SurfaceCoefficientDialog::activate()
{
    const ChangeNotice notice(onChange);
    const Session& session = m_form.session();
    if (!TntRadioButton1)
        selectInside();
    TntEdit1 = formatNumber("#0.00", session.values.Emissivity);
    // A light wind of 1 m/s, in the units shown.
    TntEdit2 = session.units().isUs() ? formatNumber("#0.0", toShown(Quantity::Speed, 1.0, session.units()))
                                      : QStringLiteral("1");

    claddingItems = session.config.CladdingNames;
    claddingIndex = -1;
    claddingText = tx(txtSelect);

    // Each activation lays a fresh set of rows, starting again at the first.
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
        row.row = k;
        summary.append(row);
        ++k;
    }
}

void SurfaceCoefficientDialog::clearSummary()
{
    const ChangeNotice notice(onChange);
    summary.clear();
}

void SurfaceCoefficientDialog::selectInside()
{
    const ChangeNotice notice(onChange);
    TntRadioButton1 = true;
    TntRadioButton2 = false;
    windSpeedVisible = false;
    if (isPipeKind(m_form.kind()))
        orientationVisible = true;
}

void SurfaceCoefficientDialog::selectOutside()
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

QChar SurfaceCoefficientDialog::typeEmissivityKey(QChar key)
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

void SurfaceCoefficientDialog::chooseCladding(int index)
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

void SurfaceCoefficientDialog::computeAndClose()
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

        const bool written = SurfaceCoeffRun(m_form, choiceOf(*this)).run();
        // A refused run has told the user why; the dialog stays open so that the input can be mended
        // rather than an unchanged h being passed off as computed.
        if (!written)
            return;

        session.SurfaceCoeffFromDialog = true;
        close();
    } catch (const std::exception& e) {
        session.ui.error(tx(txtErrCalculateH) + failureText(e));
    }
}

void SurfaceCoefficientDialog::cancel()
{
    const ChangeNotice notice(onChange);
    m_form.session().SurfaceCoeffFromDialog = false;
    claddingIndex = -1;
    claddingText.clear();
    close();
}

void SurfaceCoefficientDialog::showHelp()
{
    const ChangeNotice notice(onChange);
    m_form.session().ui.showHelpText(tx(txtInfoSurfaceCoefficient));
    // Back from the help window the dialog is activated again.
    activate();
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
        // The dialog's choices as they stand before it is first shown: inside, horizontal, no wind, a
        // sheet 1 m high (in metres, whatever units the window shows), and the emissivity of steel as its
        // edit would show it.
        SurfaceChoice choice;
        choice.emissivity = formatNumber("#0.00", session.config.SteelEmissivity);
        choice.windSpeed = QStringLiteral("0");
        choice.sheetWidth = QStringLiteral("1");
        if (SurfaceCoeffRun(form, choice).run())
            session.SurfaceCoeffFromDialog = true;
    } catch (const std::exception&) {
        session.values.SurfaceCoeff = previous;
    }
    return session.values.SurfaceCoeff;
}

} // namespace tervo
