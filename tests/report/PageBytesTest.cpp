/*
 * Checks that a RecordingCanvas comes back bit for bit through toBytes and fromBytes, and that
 * fromBytes refuses bytes that stray from the layout. Pages are built by hand, built by the report
 * composer, or left empty or unfinished; each is written, read back and compared item by item
 * through expectSamePage. RawPage writes the format field by field with QDataStream so that single
 * fields can be altered, and the parameterised suite feeds each altered page to fromBytes. A last
 * test cuts a full page at every length, and one test checks that the writer lays out exactly the
 * bytes RawPage does.
 */
#include "report/ReportCanvas.h"
#include "report/ReportComposer.h"
#include "report/ReportTestSupport.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>

namespace tervo {
namespace {

using Item = RecordingCanvas::Item;
using Kind = RecordingCanvas::Kind;

// Turns a UTF-8 literal into a QString, so the Cyrillic and symbol texts in this source compare
// equal to what the canvas stores.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Doubles compared by their bits: a page handed to the PDF painter must arrive exactly as composed,
// and QPointF's own comparison would let a rounded coordinate pass.
void expectSame(double a, double b, const char* what, std::size_t item)
{
    // Comparing the 64-bit patterns tells 0.0 from -0.0, which == does not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
        << what << " of item " << item << ": " << a << " and " << b;
}

void expectSamePoint(const QPointF& a, const QPointF& b, const char* what, std::size_t item)
{
    expectSame(a.x(), b.x(), what, item);
    expectSame(a.y(), b.y(), what, item);
}

// Compares a recording that was read back with the one that was written: first the document state
// and the item count, then every field listed below for each item, whatever its kind, so a field
// the format drops shows up even on items that leave it at its default.
void expectSamePage(const RecordingCanvas& read, const RecordingCanvas& written)
{
    EXPECT_EQ(read.isComplete(), written.isComplete());
    EXPECT_EQ(read.documentsBegun(), written.documentsBegun());
    // ASSERT stops the test on a count mismatch, because the loop below indexes both lists by the
    // written one's positions.
    ASSERT_EQ(read.items().size(), written.items().size());
    for (std::size_t i = 0; i < written.items().size(); ++i) {
        const Item& a = read.items()[i];
        const Item& b = written.items()[i];
        EXPECT_EQ(a.kind, b.kind) << "item " << i;
        expectSamePoint(a.at, b.at, "at", i);
        expectSamePoint(a.to, b.to, "to", i);
        expectSamePoint(a.rect.topLeft(), b.rect.topLeft(), "rect corner", i);
        expectSame(a.rect.width(), b.rect.width(), "rect width", i);
        expectSame(a.rect.height(), b.rect.height(), "rect height", i);
        EXPECT_EQ(a.text, b.text) << "item " << i;
        EXPECT_EQ(a.font, b.font) << "item " << i;
        // The font is compared as a whole above and its size again here by bits, so a size that
        // differs only in its last bits is caught whatever the font's own equality does with it.
        expectSame(a.font.size, b.font.size, "font size", i);
        EXPECT_EQ(a.align, b.align) << "item " << i;
        expectSame(a.penWidth, b.penWidth, "pen width", i);
        EXPECT_EQ(a.picture.path, b.picture.path) << "item " << i;
        EXPECT_EQ(a.picture.data, b.picture.data) << "item " << i;
        EXPECT_EQ(a.picture.size, b.picture.size) << "item " << i;
    }
}

// One item of each kind, with what a page can hold at its edges: text outside Latin-1 with a tab,
// an empty text, the initial font, pixel sizes, coordinates off the page and with long fractions,
// a picture with its bytes.
RecordingCanvas everyKind()
{
    RecordingCanvas page;
    page.beginDocument();
    // 389 + 1/3 has no finite binary expansion, so the y coordinate only matches if every bit of
    // the double survives.
    page.drawText(QPointF(558, 389.0 + 1.0 / 3.0), u8("Котельная «Север» №2\t½"),
                  ReportFont::points(QStringLiteral("Arial"), 14, true), ReportAlign::Right);
    // 1e-300 is far below what a float can hold, so the y coordinate survives only if it is stored
    // as a full double.
    page.drawText(QPointF(-0.25, 1e-300), QString(), ReportFont::initial());
    // 0.1 + 0.2 is 0.30000000000000004 as a double, not 0.3, so the height checks the last bit.
    page.drawTextBlock(QRectF(43, 1000, 700.125, 0.1 + 0.2), u8("Замечания к проекту"),
                       ReportFont{QStringLiteral("Times New Roman"), 9.75, ReportFont::Unit::Pixel, false});
    page.drawLine(QPointF(0, 0), QPointF(794, 1123), 0.1 + 0.2);
    page.drawRect(QRectF(-1, -2, 3, 4), 2.5);
    ReportPicture picture;
    picture.path = u8("/данные/logo.bmp");
    // The picture carries real bitmap bytes, and its size matches the 3 by 2 bitmap, so path, data
    // and size are all round-tripped.
    picture.data = test::bitmapBytes(3, 2);
    picture.size = QSize(3, 2);
    page.drawPicture(QPointF(5, 6), picture);
    page.endDocument();
    return page;
}

TEST(PageBytesTest, EveryKindOfItemComesBackExactly)
{
    const RecordingCanvas page = everyKind();
    const std::optional<RecordingCanvas> read = RecordingCanvas::fromBytes(page.toBytes());
    ASSERT_TRUE(read.has_value());
    expectSamePage(*read, page);
}

TEST(PageBytesTest, EmptyAndUnfinishedRecordingsComeBackAsTheyWere)
{
    // Never begun: no document and no items, which must still read back as a valid, empty
    // recording.
    const RecordingCanvas never;
    RecordingCanvas unfinished;
    unfinished.beginDocument();
    // Two begins with only one end, so the recording reads back with two documents begun and is
    // not complete, as the checks below the loop confirm.
    unfinished.endDocument();
    unfinished.beginDocument();
    unfinished.drawLine(QPointF(1, 2), QPointF(3, 4), 1);
    for (const RecordingCanvas* page : std::array<const RecordingCanvas*, 2>{&never, &unfinished}) {
        const std::optional<RecordingCanvas> read = RecordingCanvas::fromBytes(page->toBytes());
        ASSERT_TRUE(read.has_value());
        expectSamePage(*read, *page);
    }
    EXPECT_EQ(RecordingCanvas::fromBytes(unfinished.toBytes())->documentsBegun(), 2);
    EXPECT_FALSE(RecordingCanvas::fromBytes(unfinished.toBytes())->isComplete());
}

// Joins the report fixture, which supplies open, ui and session used below, with gtest's Test, so
// TEST_F can use it.
class ComposedPageBytesTest : public test::ReportFixture, public ::testing::Test
{
};

// The page the command line hands to the PDF painter: a calculated heat-loss report with the logo.
TEST_F(ComposedPageBytesTest, TheCalculationReportComesBackExactly)
{
    auto form = open(ctHeatLossPipe);
    form->inputLines[form->layout().materialLine()].chooseMaterial(Foam);
    test::type(*form, 1, "80");
    // On failure the texts shown in the ui are printed, joined by '|', to show why the calculation
    // was refused.
    ASSERT_TRUE(form->calculate()) << ui.texts().join(u'|').toStdString();
    RecordingCanvas page;
    ReportComposer(session, {u8("Насосная станция 3"), u8("ООО Пример"), u8("Проверено")})
        .composeCalculationReport(page, form.get());
    // Requiring a picture item makes sure the logo's bytes are part of what goes through the round
    // trip.
    ASSERT_FALSE(test::itemsOfKind(page, Kind::Picture).empty());

    const std::optional<RecordingCanvas> read = RecordingCanvas::fromBytes(page.toBytes());
    ASSERT_TRUE(read.has_value());
    expectSamePage(*read, page);
}

// The bytes of a page of one text block, written field by field as the format lays them out (Qt 6.0
// stream, big-endian), with each field open to being spoiled.
struct RawPage
{
    // The leading mark of the format, checked first by the reader; the OtherMark case below alters
    // it.
    quint32 mark = 0x54525047;
    quint16 format = 1;
    qint32 documents = 1;
    quint64 count = 1;
    // Kind 1 is the text block that bytes() writes the fields of; a different kind leaves those
    // fields unchanged.
    qint32 kind = 1; // text block
    qint32 unit = 1; // pixel
    qint32 align = 0;
    // When set, one extra byte follows a page that is otherwise complete.
    bool trailingByte = false;

    // Field order: mark, format, completeness flag, documents begun, item count, then the single
    // item's kind, point, end point, rect, text, font family, size, unit, flag, alignment and pen
    // width, and last the picture's path, bytes and size.
    QByteArray bytes() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Pinning the stream version fixes how QPointF, QRectF and QString are encoded, so the
        // bytes do not depend on the Qt the test runs under.
        out.setVersion(QDataStream::Qt_6_0);
        out << mark << format << true << documents << count;
        // A text block does not use the end point, so it goes out as (0, 0), the value the writer
        // stores for it.
        out << kind << QPointF(43, 1000) << QPointF(0, 0) << QRectF(43, 1000, 700, 40) << u8("Примечание");
        out << QStringLiteral("Arial") << 12.5 << unit << true << align << 0.0;
        // A null path, an empty byte array and an invalid QSize stand for no picture; the reader
        // keeps the path null, as checked below.
        out << QString() << QByteArray() << QSize();
        if (trailingByte)
            out << quint8(0);
        return bytes;
    }
};

TEST(PageBytesTest, ReadsTheLayoutFieldByField)
{
    // An untouched RawPage is the page that everything else in this file alters, so it must itself
    // be read.
    const std::optional<RecordingCanvas> read = RecordingCanvas::fromBytes(RawPage{}.bytes());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->isComplete());
    EXPECT_EQ(read->documentsBegun(), 1);
    ASSERT_EQ(read->items().size(), 1u);
    const Item& item = read->items().front();
    EXPECT_EQ(item.kind, Kind::TextBlock);
    EXPECT_EQ(item.at, QPointF(43, 1000));
    EXPECT_EQ(item.rect, QRectF(43, 1000, 700, 40));
    EXPECT_EQ(item.text, u8("Примечание"));
    EXPECT_EQ(item.font, (ReportFont{QStringLiteral("Arial"), 12.5, ReportFont::Unit::Pixel, true}));
    EXPECT_EQ(item.align, ReportAlign::Left);
    EXPECT_TRUE(item.picture.path.isNull());

    // The writer lays out the same page the same way.
    RecordingCanvas page;
    page.beginDocument();
    page.drawTextBlock(QRectF(43, 1000, 700, 40), u8("Примечание"),
                       ReportFont{QStringLiteral("Arial"), 12.5, ReportFont::Unit::Pixel, true});
    page.endDocument();
    // Comparing with the hand-laid bytes shows that reader and writer agree with the layout, not
    // only with each other.
    EXPECT_EQ(page.toBytes(), RawPage{}.bytes());
}

struct SpoiledPage
{
    const char* name;
    RawPage page;
};

// Lets gtest print a failing case by its name instead of dumping the whole struct.
void PrintTo(const SpoiledPage& c, std::ostream* os)
{
    *os << c.name;
}

class SpoiledPageBytesTest : public testing::TestWithParam<SpoiledPage>
{
};

TEST_P(SpoiledPageBytesTest, AreRefused)
{
    // Each altered page must yield no recording at all, not a partly read one.
    EXPECT_FALSE(RecordingCanvas::fromBytes(GetParam().page.bytes()).has_value());
}

// Builds a default RawPage and alters one field; the captureless lambdas below convert to the
// function pointer.
RawPage spoiled(void (*spoil)(RawPage&))
{
    RawPage page;
    spoil(page);
    return page;
}

// Count 2 runs out of bytes after the first item, and count 0 leaves a whole item unread, much
// like TrailingByte. Kind, unit and alignment each go one past the largest value the names give,
// and kind also goes below zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, SpoiledPageBytesTest,
    testing::Values(SpoiledPage{"OtherMark", spoiled([](RawPage& p) { p.mark = 0x47505254; })},
                    SpoiledPage{"LaterFormat", spoiled([](RawPage& p) { p.format = 2; })},
                    SpoiledPage{"NegativeDocumentCount", spoiled([](RawPage& p) { p.documents = -1; })},
                    SpoiledPage{"MoreItemsThanBytes", spoiled([](RawPage& p) { p.count = 1u << 20; })},
                    SpoiledPage{"MoreItemsThanGiven", spoiled([](RawPage& p) { p.count = 2; })},
                    SpoiledPage{"FewerItemsThanGiven", spoiled([](RawPage& p) { p.count = 0; })},
                    SpoiledPage{"KindAfterPicture", spoiled([](RawPage& p) { p.kind = 5; })},
                    SpoiledPage{"NegativeKind", spoiled([](RawPage& p) { p.kind = -1; })},
                    SpoiledPage{"UnitAfterPixel", spoiled([](RawPage& p) { p.unit = 2; })},
                    SpoiledPage{"AlignAfterRight", spoiled([](RawPage& p) { p.align = 2; })},
                    SpoiledPage{"TrailingByte", spoiled([](RawPage& p) { p.trailingByte = true; })}),
    [](const testing::TestParamInfo<SpoiledPage>& info) { return info.param.name; });

// Whatever the point at which the bytes were cut off, nothing is read from them.
TEST(PageBytesTest, EveryShortenedCopyIsRefused)
{
    const QByteArray bytes = everyKind().toBytes();
    // Every prefix from zero bytes up to one byte short is tried, so a cut inside any field, a
    // string included, is covered.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(RecordingCanvas::fromBytes(bytes.first(size)).has_value()) << size << " bytes";
}

} // namespace
} // namespace tervo
