#include "model/ConductivityDialog.h"

#include "config/TextTable.h"
#include "model/CurrentValues.h"
#include "model/UserInterface.h"
#include "util/Errors.h"
#include "util/NumberText.h"

namespace tervo {

namespace {

// The largest conductivity an insulation material can sensibly have, W/mK.
constexpr double MaxUserConductivity = 0.065;

QString rangeMessage()
{
    QString message = tx(txtMsgEnterSensibleValuesFmt);
    const qsizetype placeholder = message.indexOf(QStringLiteral("%s"));
    if (placeholder >= 0)
        message.replace(placeholder, 2, tx(txtConductivityLambda));
    return message;
}

} // namespace

ConductivityDialog::ConductivityDialog(UserInterface& ui, CurrentValues& values) : m_ui(ui), m_values(values)
{
}

void ConductivityDialog::showModal()
{
    show();
    activate();
    m_open = true;
    changed();
    m_ui.runThermalConductivityDialog(*this);
}

void ConductivityDialog::show()
{
    // The user types a fresh value each time; the stored one is not offered for editing.
    conductivityText.clear();
    changed();
}

void ConductivityDialog::activate()
{
    explanation = tx(txtInfoConductivity);
    changed();
}

void ConductivityDialog::confirm()
{
    UserInterface& ui = m_ui;
    if (conductivityText.isEmpty()) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return;
    }
    double lambda = 0.0;
    try {
        lambda = fromShown(Quantity::Conductivity, parseNumber(conductivityText), m_units);
    } catch (const Error& e) {
        ui.error(e.message());
        return;
    }
    // A conductivity of 0 or below would make every later calculation with this material divide by
    // zero or report nonsense, so it is refused like one that is too large.
    if (lambda > MaxUserConductivity || lambda <= 0.0) {
        ui.plain(rangeMessage());
        return;
    }
    try {
        m_values.UserConductivity = lambda;
    } catch (const Error&) {
        ui.plain(tx(txtMsgEnterSensibleValues));
        return;
    }
    close();
}

QString ConductivityDialog::unit() const
{
    return unitText(Quantity::Conductivity, txtUnitConductivity, m_units);
}

void ConductivityDialog::cancel()
{
    close();
}

void ConductivityDialog::close()
{
    m_open = false;
    changed();
}

void ConductivityDialog::changed()
{
    if (onChange)
        onChange();
}

} // namespace tervo
