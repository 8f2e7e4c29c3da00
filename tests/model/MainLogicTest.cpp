#include "model/MainLogic.h"
#include "config/TextTable.h"
#include "model/CalculationWindow.h"
#include "model/KindLayouts.h"
#include "support/FakeUserInterface.h"
#include "support/SampleDataFolder.h"
#include "util/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace tervo;

namespace {

// Plays the user of the calculation window: notes what the main window set up for it, types an
// ambient temperature when asked to, and closes it.
class RecordingUserInterface : public test::FakeUserInterface
{
public:
    struct Opened
    {
        CalcType kind;
        CalcType calcTypeWhileOpen;
        bool isTheGlobalWindow;
    };

    const MainLogic* logic = nullptr;
    QList<Opened> opened;
    QString ambientToType;
    bool failInWindow = false;
    bool helpInWindow = false;

    void runCalculationWindow(CalculationWindow& form) override
    {
        opened.append({form.kind(), logic->calcType(), logic->calculationWindow() == &form});
        if (failInWindow)
            throw Error(QStringLiteral("window failed"));
        form.show();
        if (helpInWindow)
            form.showHelp();
        if (!ambientToType.isEmpty())
            form.inputLines[0].setEditText(ambientToType);
        form.close();
    }
};

class MainLogicTest : public testing::Test
{
protected:
    test::SampleDataFolder data{QStringLiteral(TERVO_SOURCE_DATA_DIR)};
    RecordingUserInterface ui;
    QList<int> activatedSkins;

    std::unique_ptr<MainLogic> create()
    {
        auto logic = std::make_unique<MainLogic>(ui, data.location());
        // The Russian texts, whatever the machine's language.
        logic->runChoices.language = Language::Russian;
        ui.logic = logic.get();
        logic->onSkinActivated = [this](int index) { activatedSkins.append(index); };
        logic->start();
        return logic;
    }
};

TEST_F(MainLogicTest, StartUpLoadsTheShippedDataWithoutAMessage)
{
    const auto logic = create();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_GT(logic->config.MaterialNames.size(), 1);
    ASSERT_TRUE(logic->tables.PipeProductTable);
    ASSERT_TRUE(logic->tables.SheetProductTable);
    EXPECT_TRUE(logic->header().line1.startsWith(QStringLiteral("ООО «Терво»")));
    EXPECT_TRUE(logic->header().line2.startsWith(QStringLiteral("Тел.:")));
    EXPECT_EQ(logic->logoFile(), data.path() + QStringLiteral("/logo.bmp"));
    EXPECT_EQ(activatedSkins, QList<int>{0});
    // A fresh start begins with the defaults.
    EXPECT_EQ(logic->session.values.AmbientTemp, 25.0);
    EXPECT_EQ(logic->session.values.MaterialIndex, -1);
}

struct SplitRow
{
    const char* name;
    const char* address;
    const char* line1;
    const char* line2;
};

class SplitSalesAddressTest : public testing::TestWithParam<SplitRow>
{
};

TEST_P(SplitSalesAddressTest, SplitsAtTheFirstMarker)
{
    const SplitRow& row = GetParam();
    const HeaderLines lines = SplitSalesAddress(QString::fromUtf8(row.address));
    EXPECT_EQ(lines.line1, QString::fromUtf8(row.line1));
    EXPECT_EQ(lines.line2, QString::fromUtf8(row.line2));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SplitSalesAddressTest,
    testing::Values(SplitRow{"TwoLines", "Отдел продаж<CR>Тел. 123", "Отдел продаж", "Тел. 123"},
                    SplitRow{"Empty", "", "", ""},
                    // Without a marker the whole text stays readable on the first line.
                    SplitRow{"NoMarker", "Отдел продаж, тел. 123", "Отдел продаж, тел. 123", ""},
                    SplitRow{"SecondMarkerKept", "A<CR>B<CR>C", "A", "B<CR>C"},
                    SplitRow{"MarkerFirst", "<CR>B", "", "B"}, SplitRow{"MarkerLast", "A<CR>", "A", ""},
                    SplitRow{"LowerCaseIsNoMarker", "A<cr>B", "A<cr>B", ""}),
    [](const testing::TestParamInfo<SplitRow>& info) { return std::string(info.param.name); });

struct StoredSkinRow
{
    const char* name;
    const char* stored;
    int active;
};

void PrintTo(const StoredSkinRow& row, std::ostream* os)
{
    *os << row.name;
}

class StoredSkinTest : public MainLogicTest, public testing::WithParamInterface<StoredSkinRow>
{
};

TEST_P(StoredSkinTest, ActivatesTheStoredSkinOrTheFirst)
{
    data.setConfigValue(QStringLiteral("SkinIndex"), QString::fromUtf8(GetParam().stored));
    const auto logic = create();
    EXPECT_EQ(logic->activeSkin(), GetParam().active);
    EXPECT_EQ(logic->config.SkinIndex, GetParam().active);
    EXPECT_EQ(activatedSkins, QList<int>{GetParam().active});
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredSkinTest,
                         testing::Values(StoredSkinRow{"First", "0", 0}, StoredSkinRow{"Last", "3", 3},
                                         StoredSkinRow{"OnePastTheEnd", "4", 0},
                                         StoredSkinRow{"Negative", "-1", 0},
                                         StoredSkinRow{"NotANumber", "blue", 0}),
                         [](const testing::TestParamInfo<StoredSkinRow>& info) {
                             return std::string(info.param.name);
                         });

struct ApplySkinRow
{
    const char* name;
    const char* caption;
    int index;
};

class ApplySkinTest : public MainLogicTest, public testing::WithParamInterface<ApplySkinRow>
{
};

TEST_P(ApplySkinTest, MakesTheNamedSkinActive)
{
    // Starting from a skin other than the first, so that a fallback shows.
    data.setConfigValue(QStringLiteral("SkinIndex"), QStringLiteral("2"));
    const auto logic = create();
    activatedSkins.clear();
    logic->ApplySkin(QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(logic->activeSkin(), GetParam().index);
    EXPECT_EQ(logic->config.SkinIndex, GetParam().index);
    EXPECT_EQ(activatedSkins, QList<int>{GetParam().index});
    EXPECT_TRUE(ui.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ApplySkinTest,
                         testing::Values(ApplySkinRow{"Golden", "Golden (internal)", 0},
                                         ApplySkinRow{"MacMetal", "MacMetal (internal)", 1},
                                         ApplySkinRow{"NextAlphaWithAccelerator", "&NextAlpha (internal)", 2},
                                         ApplySkinRow{"Office2007Blue", "&Office2007 Blue (internal)", 3},
                                         ApplySkinRow{"UnknownFallsBackToFirst", "Aqua (internal)", 0},
                                         ApplySkinRow{"EmptyFallsBackToFirst", "", 0},
                                         ApplySkinRow{"OnlyOneAmpersandRemoved", "&&MacMetal (internal)", 0}),
                         [](const testing::TestParamInfo<ApplySkinRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainLogicTest, SkinChoiceIsStoredAtCloseAndBackAfterARestart)
{
    const QByteArray before = data.configBytes();
    {
        const auto logic = create();
        logic->ApplySkin(QStringLiteral("Office2007 Blue (internal)"));
        // Persisted only at shutdown.
        EXPECT_EQ(data.configBytes(), before);
        logic->shutDown();
    }
    QByteArray expected = before;
    expected.replace("SkinIndex=0", "SkinIndex=3");
    EXPECT_EQ(data.configBytes(), expected);

    activatedSkins.clear();
    const auto restarted = create();
    EXPECT_EQ(restarted->activeSkin(), 3);
    EXPECT_EQ(activatedSkins, QList<int>{3});
}

TEST_F(MainLogicTest, CloseQueryAsksAndOnlyYesCloses)
{
    const auto logic = create();
    ui.confirmAnswers = {false, true};
    EXPECT_FALSE(logic->confirmClose());
    EXPECT_TRUE(logic->confirmClose());
    EXPECT_EQ(ui.confirmations, QStringList(2, tx(txtMsgConfirmClose)));
}

TEST_F(MainLogicTest, ShowCalculationOpensTheKindAndForgetsTheWindowAfterwards)
{
    const auto logic = create();
    for (const CalcType kind : {ctFreezePipe, ctSurfaceTempSheet}) {
        logic->ShowCalculation(kind);
        EXPECT_EQ(logic->calculationWindow(), nullptr);
    }
    ASSERT_EQ(ui.opened.size(), 2);
    EXPECT_EQ(ui.opened[0].kind, ctFreezePipe);
    EXPECT_EQ(ui.opened[0].calcTypeWhileOpen, ctFreezePipe);
    EXPECT_TRUE(ui.opened[0].isTheGlobalWindow);
    EXPECT_EQ(ui.opened[1].kind, ctSurfaceTempSheet);
    EXPECT_EQ(logic->calcType(), ctSurfaceTempSheet);
}

// Every window starts from what the previous one, of any kind, left behind.
TEST_F(MainLogicTest, ValuesEditedInOneWindowPrefillTheNext)
{
    const auto logic = create();
    ui.ambientToType = QStringLiteral("31.5");
    logic->ShowCalculation(ctHeatLossSheet);
    EXPECT_EQ(logic->session.values.AmbientTemp, 31.5);
    ui.ambientToType.clear();
    logic->ShowCalculation(ctCondensationPipe);
    EXPECT_EQ(logic->session.values.AmbientTemp, 31.5);
}

// The CO2 dialog lives for the whole run; the units chosen for the run, and those chosen in the menu
// later, show its oil price per gallon (0.90 per litre = 3.41 per gallon) or per litre again.
TEST_F(MainLogicTest, UnitsChosenShowTheCo2DialogsPriceInThem)
{
    const auto logic = create();
    const NumericEdit& price = logic->session.co2.oilPriceEdit;
    EXPECT_EQ(price.text(), QStringLiteral("0.90"));
    logic->chooseUnits(UnitSystem::Us);
    EXPECT_EQ(price.text(), QStringLiteral("3.41"));
    logic->chooseUnits(UnitSystem::Metric);
    EXPECT_EQ(price.text(), QStringLiteral("0.90"));

    MainLogic started(ui, data.location());
    started.runChoices.language = Language::Russian;
    started.runChoices.units = UnitSystem::Us;
    started.start();
    EXPECT_EQ(started.session.co2.oilPriceEdit.text(), QStringLiteral("3.41"));
}

TEST_F(MainLogicTest, AFailingCalculationWindowIsReportedAndReleased)
{
    const auto logic = create();
    ui.failInWindow = true;
    logic->ShowCalculation(ctHeatLossPipe);
    EXPECT_EQ(logic->calculationWindow(), nullptr);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("window failed")});
    EXPECT_EQ(ui.messages.value(0).kind, UserInterface::MessageKind::Error);
}

// The help window shows the page itself: nothing depends on a browser being installed.
TEST_F(MainLogicTest, HelpShowsTheGeneralHelpDocument)
{
    const auto logic = create();
    logic->showGeneralHelp();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.helpDocuments, QStringList{data.path() + QStringLiteral("/HELP/help8.html")});
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
}

// The Help button of every calculation window opens that kind's own page of the shipped help.
TEST_F(MainLogicTest, EveryKindsHelpOpensItsOwnShippedPage)
{
    ui.helpInWindow = true;
    const auto logic = create();
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        ui.helpDocuments.clear();
        logic->ShowCalculation(kind);
        const QString page = data.path() + QStringLiteral("/HELP/help%1.html").arg(helpDocumentOf(kind));
        EXPECT_EQ(ui.helpDocuments, QStringList{page}) << "kind " << k;
        EXPECT_TRUE(QFileInfo::exists(page)) << page.toStdString();
    }
    EXPECT_TRUE(ui.helpTexts.isEmpty());
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// The shipped configuration lists a page for every kind and the general help, and each page links to
// every other page and to nothing else.
TEST_F(MainLogicTest, ShippedHelpPagesLinkToEachOther)
{
    const auto logic = create();
    const QStringList& pages = logic->config.HelpFilePaths;
    ASSERT_EQ(pages.size(), helpDocumentOf(static_cast<CalcType>(CalcTypeCount - 1)) + 1);
    QSet<QString> names;
    for (const QString& page : pages)
        names.insert(QFileInfo(page).fileName());
    ASSERT_EQ(names.size(), pages.size());
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& page : pages) {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        QSet<QString> targets;
        for (const QRegularExpressionMatch& match : link.globalMatch(text))
            targets.insert(match.captured(1));
        QSet<QString> others = names;
        others.remove(QFileInfo(page).fileName());
        EXPECT_EQ(targets, others) << page.toStdString();
    }
}

struct MissingHelpRow
{
    const char* name;
    bool deleteDocument;
    bool helpDocumentShown;
};

class MissingHelpTest : public MainLogicTest, public testing::WithParamInterface<MissingHelpRow>
{
};

// Without the document there is no help; a document that exists but cannot be shown is named.
TEST_P(MissingHelpTest, SaysWhyThereIsNoHelp)
{
    if (GetParam().deleteDocument)
        data.remove(QStringLiteral("HELP/help8.html"));
    ui.helpDocumentShown = GetParam().helpDocumentShown;
    const auto logic = create();
    logic->showGeneralHelp();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, UserInterface::MessageKind::Error);
    if (GetParam().deleteDocument) {
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("no help available!"));
        EXPECT_TRUE(ui.helpDocuments.isEmpty());
    } else {
        EXPECT_EQ(ui.messages[0].text,
                  tx(txtErrOpenDocumentFmt).arg(QDir::toNativeSeparators(ui.helpDocuments.value(0))));
        EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("help8.html")));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MissingHelpTest,
                         testing::Values(MissingHelpRow{"DocumentDeleted", true, true},
                                         MissingHelpRow{"HelpWindowCannotShowIt", false, false}),
                         [](const testing::TestParamInfo<MissingHelpRow>& info) {
                             return std::string(info.param.name);
                         });

// --- the help documents in English ------------------------------------------------------------------

// The language belongs to the text table of the whole process: every test puts Russian back, also
// when it fails half-way. The language is chosen after start-up, which may apply the configured one.
class HelpLanguageTest : public MainLogicTest
{
protected:
    void TearDown() override { setLanguage(Language::Russian); }
};

struct HelpLanguageRow
{
    const char* name;
    Language language;
    const char* removed; // a shipped help file deleted before the help is asked for, or nullptr
    const char* shown;   // the general help the window shows, relative to the data folder
};

class HelpLanguageRowTest : public HelpLanguageTest, public testing::WithParamInterface<HelpLanguageRow>
{
};

TEST_P(HelpLanguageRowTest, GeneralHelpComesInTheChosenLanguageOrInRussian)
{
    const auto logic = create();
    setLanguage(GetParam().language);
    if (GetParam().removed)
        data.remove(QString::fromUtf8(GetParam().removed));
    logic->showGeneralHelp();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(ui.helpDocuments, QStringList{data.path() + u'/' + QString::fromUtf8(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpLanguageRowTest,
    testing::Values(
        HelpLanguageRow{"RussianKeepsTheRussianPage", Language::Russian, nullptr, "HELP/help8.html"},
        HelpLanguageRow{"EnglishPicksTheTranslation", Language::English, nullptr, "HELP/en/help8.html"},
        HelpLanguageRow{"EnglishWithoutTheTranslationFallsBackToRussian", Language::English,
                        "HELP/en/help8.html", "HELP/help8.html"},
        HelpLanguageRow{"RussianWithoutTheTranslationIsUnchanged", Language::Russian, "HELP/en/help8.html",
                        "HELP/help8.html"},
        HelpLanguageRow{"EnglishNeedsNoRussianPageBesideTheTranslation", Language::English, "HELP/help8.html",
                        "HELP/en/help8.html"}),
    [](const testing::TestParamInfo<HelpLanguageRow>& info) { return std::string(info.param.name); });

// In Russian without the Russian page there is no help, even though the English one is there.
TEST_F(HelpLanguageTest, RussianDoesNotFallBackToTheTranslation)
{
    data.remove(QStringLiteral("HELP/help8.html"));
    const auto logic = create();
    setLanguage(Language::Russian);
    logic->showGeneralHelp();
    EXPECT_TRUE(ui.helpDocuments.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("no help available!")});
}

// The Help button of every calculation window opens that kind's own English page, which is shipped.
TEST_F(HelpLanguageTest, EveryKindsHelpOpensItsOwnEnglishPage)
{
    ui.helpInWindow = true;
    const auto logic = create();
    setLanguage(Language::English);
    for (int k = 0; k < CalcTypeCount; ++k) {
        const auto kind = static_cast<CalcType>(k);
        ui.helpDocuments.clear();
        logic->ShowCalculation(kind);
        const QString page = data.path() + QStringLiteral("/HELP/en/help%1.html").arg(helpDocumentOf(kind));
        EXPECT_EQ(ui.helpDocuments, QStringList{page}) << "kind " << k;
        EXPECT_TRUE(QFileInfo::exists(page)) << page.toStdString();
    }
    EXPECT_TRUE(ui.helpTexts.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The block structure of a page: its headings, paragraphs, lists, tables down to the cells, notes and
// links, in order.
QStringList pageStructure(const QString& page)
{
    static const QRegularExpression tag(
        QStringLiteral("<(h[1-6]|p|ul|ol|li|table|tr|th|td|div|nav|a|img|sub|sup)[\\s>]"));
    QStringList tags;
    for (const QRegularExpressionMatch& match : tag.globalMatch(page))
        tags.append(match.captured(1));
    return tags;
}

// Every shipped page has an English translation beside it, laid out as the Russian one: the same
// sections, rows and links in the same order, so that links between pages keep working inside the
// English folder. The translation is English throughout; the only Russian words in it are those the
// language menu shows in both languages.
TEST_F(HelpLanguageTest, ShippedEnglishPagesMatchTheRussianOnes)
{
    const auto logic = create();
    const QStringList& pages = logic->config.HelpFilePaths;
    ASSERT_FALSE(pages.isEmpty());
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}+"));
    const QSet<QString> menuWords{QStringLiteral("Русский"), QStringLiteral("Язык")};
    for (const QString& page : pages) {
        const QFileInfo russian(page);
        const QString english = russian.dir().filePath(QStringLiteral("en/") + russian.fileName());
        const QString russianText = readPage(page);
        const QString englishText = readPage(english);
        ASSERT_FALSE(englishText.isEmpty()) << english.toStdString();
        EXPECT_EQ(pageStructure(englishText), pageStructure(russianText)) << english.toStdString();
        QStringList russianLinks;
        for (const QRegularExpressionMatch& match : link.globalMatch(russianText))
            russianLinks.append(match.captured(1));
        QStringList englishLinks;
        for (const QRegularExpressionMatch& match : link.globalMatch(englishText)) {
            englishLinks.append(match.captured(1));
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(english).dir().filePath(match.captured(1))))
                << english.toStdString() << " links to " << match.captured(1).toStdString();
        }
        EXPECT_EQ(englishLinks, russianLinks) << english.toStdString();
        EXPECT_TRUE(englishText.contains(QStringLiteral("<html lang=\"en\">"))) << english.toStdString();
        for (const QRegularExpressionMatch& match : cyrillic.globalMatch(englishText))
            EXPECT_TRUE(menuWords.contains(match.captured()))
                << english.toStdString() << ": " << match.captured().toStdString();
    }
}

TEST_F(MainLogicTest, HeaderClickOpensTheSalesLinkOnlyWhenThereIsOne)
{
    const auto logic = create();
    const QString shipped = tx(txtSalesLink);
    ASSERT_TRUE(shipped.isEmpty());
    logic->openSalesLink();
    EXPECT_TRUE(ui.openedDocuments.isEmpty());

    setText(txtSalesLink, QStringLiteral("https://sales.tervo.example"));
    logic->openSalesLink();
    setText(txtSalesLink, shipped);
    EXPECT_EQ(ui.openedDocuments, QStringList{QStringLiteral("https://sales.tervo.example")});
}

TEST_F(MainLogicTest, LogoClickOpensTheMakersWebPage)
{
    const auto logic = create();
    logic->openMakersPage();
    EXPECT_EQ(ui.openedDocuments, QStringList{MakerWebAddress()});
    EXPECT_TRUE(ui.messages.isEmpty());
}

// On a machine where nothing opens web pages, a click on the logo or the header says so and names the
// page, instead of doing nothing.
TEST_F(MainLogicTest, AWebPageThatCannotBeOpenedIsNamed)
{
    const auto logic = create();
    ui.openSucceeds = false;
    logic->openMakersPage();
    const QString shipped = tx(txtSalesLink);
    setText(txtSalesLink, QStringLiteral("https://sales.tervo.example"));
    logic->openSalesLink();
    setText(txtSalesLink, shipped);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].kind, UserInterface::MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text, tx(txtErrOpenDocumentFmt).arg(MakerWebAddress()));
    EXPECT_TRUE(ui.messages[1].text.contains(QStringLiteral("https://sales.tervo.example")));
}

// --- the data's names in the language chosen at run time ---------------------------------------------

class LanguageSwitchTest : public MainLogicTest
{
protected:
    void TearDown() override { setLanguage(Language::Russian); }

    // The material and medium lists of a calculation window opened now.
    static std::pair<QStringList, QStringList> windowLists(MainLogic& logic)
    {
        CalculationWindow form(logic.session, ctTempDropPipe);
        form.show();
        const KindLayout& layout = kindLayout(ctTempDropPipe);
        return {form.inputLines[layout.materialLines().front()].materialItems(),
                form.inputLines[layout.mediumLine()].mediumItems()};
    }
};

// The Language menu renames what the data files give, as it renames the program's own entries: the
// windows opened afterwards list the English names, the header and the product designations follow,
// and going back to Russian gives the very lists of the start.
TEST_F(LanguageSwitchTest, ChoosingALanguageRenamesTheDataFilesEntries)
{
    const auto logic = create();
    int changes = 0;
    logic->onLanguageOrUnitsChanged = [&changes] { ++changes; };
    const auto [russianMaterials, russianMedia] = windowLists(*logic);
    const QStringList russianCladdings = logic->config.CladdingNames;
    const HeaderLines russianHeader = logic->header();
    ASSERT_EQ(russianMaterials, logic->config.MaterialNames);
    EXPECT_EQ(russianMaterials.first(), QStringLiteral("Вспененный каучук (трубки и листы)"));
    EXPECT_EQ(logic->tables.LookupSheetProduct(45.0, ui), QStringLiteral("TL-50 (лист 1000 x 2000 мм)"));

    logic->chooseLanguage(Language::English);
    EXPECT_EQ(changes, 1);
    const auto [materials, media] = windowLists(*logic);
    ASSERT_EQ(materials.size(), russianMaterials.size());
    EXPECT_EQ(materials.first(), QStringLiteral("Flexible elastomeric foam (tubes and sheets)"));
    EXPECT_EQ(materials[6], QStringLiteral("Cellular glass"));
    EXPECT_EQ(materials.last(), shippedText(Language::English, txtConductivity));
    EXPECT_EQ(media.first(), QStringLiteral("Water"));
    EXPECT_EQ(media.last(), QStringLiteral("Calcium chloride brine 20 %"));
    EXPECT_EQ(logic->config.CladdingNames[2], QStringLiteral("Aluminium sheet"));
    EXPECT_EQ(logic->config.CladdingNames.first(), shippedText(Language::English, txtNone));
    // The steel cladding keeps its part under its English name.
    EXPECT_EQ(logic->config.CladdingDataNames[1].own, QStringLiteral("Fe"));
    EXPECT_DOUBLE_EQ(logic->config.SteelEmissivity, 0.44);
    EXPECT_TRUE(logic->header().line1.startsWith(QStringLiteral("Tervo LLC")))
        << logic->header().line1.toStdString();
    EXPECT_TRUE(logic->header().line2.startsWith(QStringLiteral("Tel.:")));
    EXPECT_TRUE(logic->config.Disclaimer.startsWith(QStringLiteral("The results")))
        << logic->config.Disclaimer.toStdString();
    EXPECT_EQ(logic->tables.LookupSheetProduct(45.0, ui), QStringLiteral("TL-50 (sheet 1000 x 2000 mm)"));

    logic->chooseLanguage(Language::Russian);
    EXPECT_EQ(changes, 2);
    const auto [materialsAgain, mediaAgain] = windowLists(*logic);
    EXPECT_EQ(materialsAgain, russianMaterials);
    EXPECT_EQ(mediaAgain, russianMedia);
    EXPECT_EQ(logic->config.CladdingNames, russianCladdings);
    EXPECT_EQ(logic->header().line1, russianHeader.line1);
    EXPECT_EQ(logic->header().line2, russianHeader.line2);
    EXPECT_EQ(logic->tables.LookupSheetProduct(45.0, ui), QStringLiteral("TL-50 (лист 1000 x 2000 мм)"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.texts().join(u'\n').toStdString();
}

// The logo's tagline is part of the picture: English texts go with the English logo where the data
// folder has one, and with the only logo where it has not.
TEST_F(LanguageSwitchTest, EnglishTextsShowTheEnglishLogo)
{
    const auto logic = create();
    const QString russian = data.path() + QStringLiteral("/logo.bmp");
    EXPECT_EQ(logic->logoFile(), russian);
    logic->chooseLanguage(Language::English);
    EXPECT_EQ(logic->logoFile(), data.path() + QStringLiteral("/logo_en.bmp"));
    data.remove(QStringLiteral("logo_en.bmp"));
    EXPECT_EQ(logic->logoFile(), russian);
    logic->chooseLanguage(Language::Russian);
    EXPECT_EQ(logic->logoFile(), russian);
}

} // namespace
