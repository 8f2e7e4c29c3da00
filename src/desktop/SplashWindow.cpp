/*
 * Draws the splash artwork and a fallback logo with QPainter, and builds the frameless, modal
 * splash dialog that shows the artwork above a panel with two buttons. One helper draws the pipe
 * cross-section at any radius, detailed for the splash and plain for the logo; another draws a
 * dimension arrow with a label. The dialog's picture is a child widget that calls
 * paintSplashPicture on every paint, so the art is rendered at the widget's size rather than
 * loaded. Start accepts, Close sets the quit flag before rejecting, and Escape is swallowed, so
 * the caller reads quitChosen once the dialog returns.
 */
#include "desktop/SplashWindow.h"

#include "config/TextTable.h"
#include "desktop/Skins.h"
#include "model/MainLogic.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QtMath>

namespace tervo {

namespace {

// The brand colours, shared with logo.bmp.
const QColor Dark(0x0E, 0x4D, 0x64);
const QColor Insulation(0x5F, 0xB4, 0x9C);
const QColor InsulationLight(0x8C, 0xCF, 0xB9);
const QColor Steel(0x8D, 0x9B, 0xA6);
const QColor Medium(0x2F, 0x7F, 0xBF);
// Warm colours the isotherms and the band along the bottom of the splash.
const QColor Warm(0xF0, 0xA0, 0x4B);

// Sized in pixels rather than points, so text keeps its size against the drawing's pixel
// coordinates whatever the application font or screen.
QFont artFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A cross-section of an insulated pipe: cladding, insulation with its fibres, steel wall, medium.
// radius is the cladding's outer radius; the other rings scale with it.
void drawPipeSection(QPainter& p, QPointF centre, qreal radius, bool detailed)
{
    // The pen and brush changes below are undone by restore, so the caller's painter comes back as
    // it was.
    p.save();
    p.setPen(Qt::NoPen);

    // With radius 146 the rings are 138.7 (insulation), 90.52 (steel) and 77.38 (bore), and the
    // shell shows between 138.7 and 146.
    const qreal cladding = radius * 0.95;
    const qreal steelOuter = radius * 0.62;
    const qreal bore = radius * 0.53;

    QRadialGradient shell(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
    shell.setColorAt(0.0, QColor(0xF4, 0xF7, 0xF9));
    shell.setColorAt(0.85, QColor(0xB9, 0xC5, 0xCD));
    shell.setColorAt(1.0, QColor(0x7E, 0x8C, 0x96));
    // The plain form gives the shell a flat Dark fill instead of the lit gradient.
    p.setBrush(detailed ? QBrush(shell) : QBrush(Dark));
    p.drawEllipse(centre, radius, radius);

    QRadialGradient wool(centre, cladding);
    // The stop sits at 0.62 / 0.95 ≈ 0.65 of the gradient, so the darker tone starts at the
    // steel's rim and the shading spans only the insulation band.
    wool.setColorAt(steelOuter / cladding, Insulation.darker(115));
    wool.setColorAt(1.0, Insulation);
    p.setBrush(wool);
    p.drawEllipse(centre, cladding, cladding);

    // Fibres: short arcs at scattered angles on a few circles through the insulation.
    QPen fibre(InsulationLight, qMax<qreal>(1.0, radius / 60.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(fibre);
    p.setBrush(Qt::NoBrush);
    // Detailed: five fibre circles with 14, 17, 20, 23 and 26 arcs; plain: two circles with 9 arcs
    // each.
    const int rings = detailed ? 5 : 2;
    for (int ring = 0; ring < rings; ++ring) {
        // Circles sit at the middle of equal slices of the band; with radius 146 and five rings
        // the first is at 90.52 + 48.18 × 0.1 ≈ 95.3.
        const qreal r = steelOuter + (cladding - steelOuter) * (ring + 0.5) / rings;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        const int arcs = detailed ? 14 + ring * 3 : 9;
        for (int i = 0; i < arcs; ++i) {
            // Qt arc angles are in sixteenths of a degree; ring 1 with 17 arcs puts i = 2 at (720
            // / 17 = 42, plus 17) = 59° × 16 = 944.
            const int start = (i * 360 / arcs + ring * 17) * 16;
            // Spans run from 9° to 19°; for i = 2 on ring 1 it is 9 + (14 + 5) % 11 = 17°.
            p.drawArc(box, start, (9 + (i * 7 + ring * 5) % 11) * 16);
        }
    }

    p.setPen(Qt::NoPen);
    p.setBrush(Dark);
    // A Dark disc 0.02 × radius wider than the steel shows as a thin outline once the steel is
    // painted over it.
    p.drawEllipse(centre, steelOuter + radius * 0.02, steelOuter + radius * 0.02);
    QRadialGradient wall(centre, steelOuter, centre - QPointF(steelOuter * 0.3, steelOuter * 0.3));
    wall.setColorAt(0.0, Steel.lighter(130));
    wall.setColorAt(1.0, Steel.darker(110));
    p.setBrush(wall);
    p.drawEllipse(centre, steelOuter, steelOuter);

    QRadialGradient water(centre, bore, centre - QPointF(bore * 0.35, bore * 0.35));
    water.setColorAt(0.0, Medium.lighter(135));
    water.setColorAt(1.0, Medium.darker(125));
    p.setBrush(water);
    p.drawEllipse(centre, bore, bore);

    // Two waves across the bore for the flowing medium.
    QPen wave(QColor(255, 255, 255, 220), qMax<qreal>(1.5, radius / 24.0), Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    // Each wave lies 0.16 × 1.4 = 0.224 bore above or below the centre and spans 0.55 bore either
    // side of it.
    for (const qreal dy : {-0.16, 0.16}) {
        QPainterPath path;
        const qreal w = bore * 0.55;
        const qreal y = centre.y() + dy * bore * 1.4;
        path.moveTo(centre.x() - w, y);
        // Two quadratic halves, one bowing up and one down, make a single S-shaped wave through
        // the centre line.
        path.quadTo(centre.x() - w / 2, y - bore * 0.22, centre.x(), y);
        path.quadTo(centre.x() + w / 2, y + bore * 0.22, centre.x() + w, y);
        p.drawPath(path);
    }
    p.restore();
}

// A straight line between two points with an arrowhead at each end and a centred italic label
// beside its middle.
void drawDimension(QPainter& p, QPointF from, QPointF to, const QString& label, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, 1.4));
    p.drawLine(from, to);
    const QLineF line(from, to);
    // At each tip the direction points outward along the line; adding ±155° turns the two 9-pixel
    // barbs back towards the middle, 25° off the line.
    for (const auto& [tip, angle] : {std::pair{from, line.angle() + 180.0}, std::pair{to, line.angle()}}) {
        QLineF a = QLineF::fromPolar(9, angle + 155).translated(tip);
        QLineF b = QLineF::fromPolar(9, angle - 155).translated(tip);
        p.drawLine(tip, a.p2());
        p.drawLine(tip, b.p2());
    }
    p.setFont(artFont(17, false, true));
    const QPointF mid = (from + to) / 2;
    // The label's 24 × 24 box is centred 16 pixels from the midpoint, a quarter turn
    // counter-clockwise from the line's direction.
    const QPointF normal = QLineF::fromPolar(16, line.angle() + 90).p2();
    p.drawText(QRectF(mid + normal - QPointF(12, 12), QSizeF(24, 24)), Qt::AlignCenter, label);
    p.restore();
}

} // namespace

// Everything below is drawn in coordinates relative to area's top left and clipped to it, so area
// can lie anywhere on the painter's device.
void paintSplashPicture(QPainter& p, const QRect& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(area);
    p.translate(area.topLeft());
    const qreal w = area.width();
    const qreal h = area.height();

    QLinearGradient ground(0, 0, w, h);
    ground.setColorAt(0.0, QColor(0x07, 0x1C, 0x2B));
    ground.setColorAt(0.55, QColor(0x0B, 0x3B, 0x50));
    ground.setColorAt(1.0, QColor(0x10, 0x5A, 0x6C));
    p.fillRect(QRectF(0, 0, w, h), ground);

    // A faint drawing-board grid.
    for (int step = 24, i = 0; i * step < qMax(w, h); ++i) {
        // Every fourth grid line is about twice as bright; the lines are 24 pixels apart and cover
        // the larger of the two sides.
        p.setPen(QPen(QColor(255, 255, 255, i % 4 == 0 ? 22 : 10), 1));
        // The half-pixel offset centres each 1-pixel line on a pixel row or column, so
        // antialiasing keeps it sharp.
        p.drawLine(QPointF(i * step + 0.5, 0), QPointF(i * step + 0.5, h));
        p.drawLine(QPointF(0, i * step + 0.5), QPointF(w, i * step + 0.5));
    }

    // The pipe hangs from the right edge; in the 652 × 521 splash widget the centre is (474,
    // 244.87).
    const QPointF centre(w - 178, h * 0.47);
    const qreal radius = 146;

    // The glow reaches 1.9 × 146 ≈ 277 pixels from the centre and fades to nothing there.
    QRadialGradient glow(centre, radius * 1.9);
    glow.setColorAt(0.0, QColor(0x2A, 0x9D, 0xB2, 120));
    glow.setColorAt(1.0, QColor(0x2A, 0x9D, 0xB2, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // Isotherms around the insulated pipe, fading outwards.
    p.setBrush(Qt::NoBrush);
    int alpha = 110;
    for (const qreal r : {radius + 20, radius + 44, radius + 72, radius + 104}) {
        QColor c = Warm;
        c.setAlpha(alpha);
        // Each isotherm is three fifths as opaque as the one inside it: alphas 110, 66, 39, 23.
        alpha = alpha * 3 / 5;
        p.setPen(QPen(c, 1.6, Qt::DashLine));
        p.drawEllipse(centre, r, r);
    }

    // Drop shadow, then the section itself.
    QRadialGradient shadow(centre + QPointF(10, 14), radius * 1.08);
    // Before the first stop the gradient keeps its colour, so the shadow is evenly dark out to
    // 0.85 of its radius and fades only beyond.
    shadow.setColorAt(0.85, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(10, 14), radius * 1.08, radius * 1.08);
    // The section is drawn last so it covers the shadow, glow and isotherms where they overlap it.
    drawPipeSection(p, centre, radius, true);

    // The insulation thickness s, the way a drawing would mark it.
    const qreal angle = qDegreesToRadians(-38.0);
    // With y pointing down, −38° gives a direction to the upper right.
    const QPointF dir(std::cos(angle), std::sin(angle));
    // The arrow runs from 0.64 to 0.93 of the radius, just inside the steel (0.62) and the
    // cladding (0.95), so it spans the insulation.
    drawDimension(p, centre + dir * (radius * 0.64), centre + dir * (radius * 0.93), QStringLiteral("s"),
                  QColor(0x07, 0x1C, 0x2B));
    p.setPen(QColor(0xE8, 0xF4, 0xF1));
    p.setFont(artFont(19, false, true));
    p.drawText(QPointF(centre.x() - 10, centre.y() + radius + 40), QStringLiteral("θ, λ, h"));

    // The name block on the left.
    const qreal left = 48;
    p.setPen(Qt::white);
    p.setFont(artFont(96, true));
    // Baselines are fixed pixel positions; the name is shifted 4 pixels left so its large capital
    // lines up with the smaller lines below.
    p.drawText(QPointF(left - 4, 196), QStringLiteral("Tervo"));
    p.setPen(InsulationLight);
    p.setFont(artFont(44, true));
    p.drawText(QPointF(left, 252), QStringLiteral("2.0"));

    p.setPen(Qt::NoPen);
    // A 250-pixel rule under the version that fades from the insulation colour to transparent.
    QLinearGradient rule(left, 0, left + 250, 0);
    rule.setColorAt(0.0, Insulation);
    rule.setColorAt(1.0, QColor(0x5F, 0xB4, 0x9C, 0));
    p.setBrush(rule);
    p.drawRect(QRectF(left, 272, 250, 3));

    p.setPen(QColor(0xD6, 0xEA, 0xEF));
    // The room between the left margin and the pipe's left edge with a 12-pixel gap: 474 − 146 −
    // 12 − 48 = 268 in the splash widget.
    const qreal textWidth = centre.x() - radius - 12 - left;
    // The texts come from the table and may be longer in another language: they get smaller
    // rather than run into the drawing.
    const auto fitted = [textWidth](const QString& text, int pixelSize, bool bold) {
        QFont font = artFont(pixelSize, bold);
        // Shrinks one pixel at a time until the text fits in 20 pixels less than textWidth,
        // stopping at 9 pixels even if it is still too wide.
        while (pixelSize > 9 && QFontMetricsF(font).horizontalAdvance(text) > textWidth - 20) {
            font = artFont(--pixelSize, bold);
        }
        return font;
    };
    p.setFont(fitted(tx(txtBasedOnStandard), 16, false));
    p.drawText(QRectF(left, 288, textWidth, 24), Qt::AlignLeft | Qt::AlignVCenter, tx(txtBasedOnStandard));
    // The two families of calculations, each behind a small insulation-coloured mark.
    qreal y = 326;
    // The two lines are 32 pixels apart, at y 326 and 358.
    for (const TextId family : {txtPipes, txtSheets}) {
        p.setPen(Qt::NoPen);
        p.setBrush(Insulation);
        p.drawRoundedRect(QRectF(left, y + 7, 10, 10), 2, 2);
        p.setPen(Qt::white);
        p.setFont(fitted(tx(family), 18, true));
        p.drawText(QRectF(left + 20, y, textWidth - 20, 24), Qt::AlignLeft | Qt::AlignVCenter, tx(family));
        y += 32;
    }

    // A warm line along the bottom, like the heat the insulation keeps in.
    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0.0, QColor(0xF0, 0xA0, 0x4B, 0));
    band.setColorAt(0.5, QColor(0xF0, 0xA0, 0x4B, 200));
    band.setColorAt(1.0, QColor(0xF0, 0xA0, 0x4B, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // A 2-pixel band 16 pixels above the bottom, opaque in the middle and transparent at both
    // ends.
    p.drawRect(QRectF(0, h - 16, w, 2));
    p.restore();
}

// Drawn into a fixed 439 × 97 pixmap on white; the section of radius 42 around (48.5, 48.5) fills
// the height with a margin of 6.5 pixels.
QPixmap builtInLogo()
{
    QPixmap pixmap(439, 97);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The plain section: flat shell and two fibre circles, which stay readable at this size.
    drawPipeSection(p, QPointF(48.5, 48.5), 42, false);
    p.setPen(Dark);
    p.setFont(artFont(50, true));
    p.drawText(QPointF(104, 62), QStringLiteral("Tervo"));
    p.fillRect(QRectF(106, 71, 324, 2), Insulation);
    return pixmap;
}

// A picture that fits is returned untouched; 800 × 600 into 400 × 400 becomes 400 × 300.
QPixmap fittedPicture(const QPixmap& picture, QSize room)
{
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

namespace {

// The picture is a widget of its own so that it keeps its place (-6, -6) and size like the others.
class SplashPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // The art is painted fresh at the widget's current size each time, so nothing is cached.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintSplashPicture(painter, rect());
    }
};

} // namespace

// Frameless and kept above other windows; modal so the main window waits for a choice.
SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(632, 606);
    setModal(true);

    auto* picture = new SplashPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // The picture starts 6 pixels outside the window's top left and reaches 14 pixels past its
    // right edge, so the edges of the art are cropped.
    picture->setGeometry(-6, -6, 652, 521);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel1"));
    // The 94-pixel panel fills the bottom of the 606-pixel window, from y 512.
    panel->setGeometry(0, 606 - 94, 632, 94);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);

    m_start = new QPushButton(panel);
    m_start->setObjectName(QStringLiteral("sButton1"));
    m_start->setGeometry(112, 26, 150, 45);
    // As the default button, Enter presses Start.
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &SplashWindow::start);

    m_quitButton = new QPushButton(panel);
    m_quitButton->setObjectName(QStringLiteral("sButton2"));
    m_quitButton->setGeometry(336, 26, 150, 45);
    connect(m_quitButton, &QPushButton::clicked, this, &SplashWindow::quit);

    // Captions and fonts are set here and again on every show, so a change of language or font in
    // between is picked up.
    refresh();
}

void SplashWindow::refresh()
{
    // sizedFont keeps the application's family and sets only size and weight.
    const QFont buttonFont = sizedFont(11, true);
    m_start->setFont(buttonFont);
    m_quitButton->setFont(buttonFont);
    m_start->setText(tx(txtStart));
    m_quitButton->setText(tx(txtClose));
}

void SplashWindow::showEvent(QShowEvent* event)
{
    // Texts are refreshed before the dialog is shown, so it never appears with stale captions.
    refresh();
    QDialog::showEvent(event);
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the splash without a choice; the two buttons are the only ways on.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // QDialog's own handling of Escape would reject the dialog with m_quit still false, the same
    // as a start.
    QDialog::keyPressEvent(event);
}

void SplashWindow::start()
{
    // Ends the dialog with accept while m_quit stays false.
    accept();
}

void SplashWindow::quit()
{
    // Set before reject so that quitChosen already reads true when the dialog's exec returns.
    m_quit = true;
    reject();
}

} // namespace tervo
