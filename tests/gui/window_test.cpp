// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself: start-up with and without a word list, layout and geometry, menu, keyboard,
// the About box and closing.
#include "design_font.h"
#include "gradung_product.h"
#include "platform/system.h"
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace gradung::test {
namespace {

const std::vector<std::string> kSmallList = {ListLine("gut", "II"), ListLine("schnell", "RR"),
                                             ListLine("hoch", "II")};

using Marks = std::vector<std::pair<const char*, bool>>;

class StartUp : public WindowTest {
protected:
    void ExpectMarks(const Marks& marks) const {
        for (const auto& [name, checked] : marks)
            EXPECT_EQ(Item(name)->isChecked(), checked) << name;
    }
};

TEST_F(StartUp, WithAListTheFirstTestIsReady) {
    Start(kSmallList);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(GRADUNG_WINDOW_TITLE));
    EXPECT_EQ(Get<QLabel>("StaticText1")->text(),
              QStringLiteral("Gradung der deutschen Adjektive."));
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:"));
    EXPECT_FALSE(Get<QLabel>("laArticle")->isVisible());
    EXPECT_FALSE(Edit("edArticle")->isVisible());
    EXPECT_TRUE(Edit("edComp")->isEnabled());
    EXPECT_TRUE(Edit("edSup")->isEnabled());
    ExpectMarks({{"mSettingsType1", false},
                 {"mSettingsType2", false},
                 {"mSettingsType3", true},
                 {"mSettingsSup", false},
                 {"mSettingsCases", false},
                 {"mSettingsCasesPossessive", false},
                 {"mSettingsCasesNone", false},
                 {"mSettingsExists", false}});
    auto* grid = Get<QTableWidget>("sgEval");
    const QStringList labels = {"Fragen", "Richtig", "Falsch", "Erfolg"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->item(row, 0)->text(), labels[row]);
        EXPECT_EQ(Cell(row), QString());
    }

    EXPECT_EQ(QApplication::focusWidget(), Button()) << "Return asks the first question";

    Ask();
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/20:"));
    EXPECT_EQ(Get<QLabel>("laQuestion")->size(), Get<QLabel>("laQuestion")->sizeHint());
}

TEST_F(StartUp, MissingListShowsTheErrorBoxAndOkOpensTheWindowUnstarted) {
    BoxSeen box = CloseBox(QMessageBox::Ok, [this] { StartWithoutList(); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // The folders looked in: the start folder, the user's Documents (Windows only), the shipped
    // list's.
    QStringList folders = {QDir::toNativeSeparators(QDir(folder.path()).canonicalPath())};
    if (const std::filesystem::path documents = DocumentsFolder(); !documents.empty())
        folders << QDir::toNativeSeparators(QString::fromStdU16String(documents.u16string()));
    folders << QDir::toNativeSeparators(ShippedFolder());
    EXPECT_EQ(box.text, QStringLiteral("Die Wortliste adjektive.txt wurde weder in %1 gefunden.")
                                .arg(folders.join(QStringLiteral(" noch in "))) +
                            kErrorTail);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Abort);
    EXPECT_EQ(box.buttonTexts, QStringList({"OK", "Abort"})) << "as the text names them";
    EXPECT_EQ(box.defaultButton, QMessageBox::Ok);
    EXPECT_EQ(box.escapeButton, QMessageBox::Ok);

    // The layout's own state: no test was started, so the article is still shown.
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:"));
    EXPECT_TRUE(Get<QLabel>("laArticle")->isVisible());
    EXPECT_TRUE(Edit("edArticle")->isVisible());
    for (const char* edit : {"edPos", "edComp", "edSup", "edArticle", "edEval"})
        EXPECT_EQ(Edit(edit)->text(), QString()) << edit;
    EXPECT_EQ(Cell(0), QString());
    ExpectMarks({{"mSettingsType3", true}, {"mSettingsType1", false}});

    // Without a list nothing can be asked, neither now nor after "Neu".
    for (const char* step : {"asked at once", "asked after Neu"}) {
        BoxSeen none = CloseBox(QMessageBox::Ok, [this] { Ask(); });
        EXPECT_EQ(none.text, QStringLiteral("Es ist keine Wortliste geladen.") + kOpenListHint)
            << step;
        EXPECT_FALSE(Button()->isEnabled()) << step;
        EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:")) << step;
        Choose("mFileNew");
        EXPECT_TRUE(Button()->isEnabled()) << step;
    }
}

TEST_F(StartUp, AbortInTheErrorBoxEndsTheProgramWithoutAWindow) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GRADUNG_TEST_CHILD"), QStringLiteral("abort-missing-list"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_FALSE(child.readAllStandardOutput().contains("window created"));
}

// Every caption carries its underlined letter, which the screen reader leaves out of the name;
// only "Wortliste öffnen" and "Lernstand" have a shortcut, with the key names of a German
// keyboard.
TEST_F(StartUp, MenuTreeHasMnemonicsAndNoItemTicksItself) {
    Start(kSmallList);
    const auto texts = [](QWidget* menu) {
        QStringList list;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QAction* action = actions[i];
            if (action->isSeparator()) {
                list << QStringLiteral("-");
                continue;
            }
            list << action->text();
            EXPECT_EQ(accessible->child(int(i))->text(QAccessible::Name),
                      QString(action->text()).remove(u'&'));
            const std::map<QString, QString> shortcuts = {{"mFileOpen", "Strg+O"},
                                                          {"mFileProgress", "Strg+L"}};
            const auto shortcut = shortcuts.find(action->objectName());
            EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText),
                      shortcut == shortcuts.end() ? QString() : shortcut->second)
                << action->text().toStdString();
        }
        return list;
    };
    EXPECT_EQ(texts(window->menuBar()), QStringList({"&Datei", "&Einstellungen", "&Hilfe"}));
    EXPECT_EQ(texts(Get<QMenu>("mFile")),
              QStringList({"&Neu", QStringLiteral("&Wortliste öffnen …"), "&Fehler wiederholen",
                           QStringLiteral("&Schwächen üben"), QStringLiteral("&Lernstand …"),
                           "&Beenden"}));
    EXPECT_EQ(
        texts(Get<QMenu>("mSettings")),
        QStringList({"&Anzahl der Fragen ...", "&Gradungsformen", "&Nur steigerbare Adjektive"}));
    EXPECT_EQ(
        texts(Get<QMenu>("mSettingsTypes")),
        QStringList({"&Komparativ", "&Superlativ", "&Beide Formen", "-", "Superlativ mit &Artikel",
                     QStringLiteral("&Mit bestimmtem Artikel in allen Fällen"),
                     QStringLiteral("Mit &Possessivartikel in allen Fällen"),
                     QStringLiteral("&Ohne Artikel in allen Fällen")}));
    EXPECT_EQ(texts(Get<QMenu>("mHelp")), QStringList({"&Regeln", QStringLiteral("Ü&ber")}));

    Choose("mSettingsType3");
    Choose("mSettingsType1");
    Choose("mSettingsType1");
    ExpectMarks({{"mSettingsType1", true}, {"mSettingsType2", false}, {"mSettingsType3", false}});
    Choose("mSettingsType2");
    ExpectMarks({{"mSettingsType1", false}, {"mSettingsType2", true}, {"mSettingsType3", false}});
    for (const char* toggle : {"mSettingsSup", "mSettingsCases", "mSettingsCasesPossessive",
                               "mSettingsCasesNone", "mSettingsExists"}) {
        Choose(toggle);
        EXPECT_TRUE(Item(toggle)->isChecked()) << toggle;
        Choose(toggle);
        EXPECT_FALSE(Item(toggle)->isChecked()) << toggle;
    }

    // Of the article in every case at most one item is ticked, beside the superlative's article.
    Choose("mSettingsSup");
    Choose("mSettingsCasesNone");
    Choose("mSettingsCases");
    ExpectMarks({{"mSettingsSup", true},
                 {"mSettingsCases", true},
                 {"mSettingsCasesPossessive", false},
                 {"mSettingsCasesNone", false}});
    Choose("mSettingsCasesPossessive");
    ExpectMarks({{"mSettingsCases", false},
                 {"mSettingsCasesPossessive", true},
                 {"mSettingsCasesNone", false}});
}

// Alt with a letter chooses one item: in no menu do two captions share their underlined letter.
TEST_F(StartUp, EachMenuUnderlinesEachLetterOnce) {
    Start(kSmallList);
    QList<QWidget*> menus = {window->menuBar()};
    for (QMenu* menu : window->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus) {
        std::set<QChar> letters;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(u'&');
            ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
            EXPECT_TRUE(letters.insert(text[amp + 1].toLower()).second)
                << menu->objectName().toStdString() << ": " << text.toStdString();
        }
    }
}

TEST_F(StartUp, AboutBoxGivesTheLegalNoticesAndLeavesAWaitingQuestionAsItWas) {
    Start(kSmallList);
    Ask();
    TypeText(Edit("edComp"), QStringLiteral("höher"));
    BoxSeen box = CloseBox(QMessageBox::Ok, [this] { Choose("mHelpAbout"); });
    EXPECT_EQ(box.title, QStringLiteral("Über \"Gradung\""));
    const QString lead = QStringLiteral(
        GRADUNG_WINDOW_TITLE ": " GRADUNG_DISPLAY_NAME ".\n\nVersion " GRADUNG_VERSION "\n\n");
    EXPECT_TRUE(box.text.startsWith(lead)) << box.text.toStdString();
    // Below it the notices a GPL program shows, in this order.
    qsizetype from = lead.size();
    for (const char* notice :
         {GRADUNG_COPYRIGHT, "GNU General Public License", "Version 3", "jeder späteren Version",
          "OHNE JEDE GEWÄHRLEISTUNG", "https://www.gnu.org/licenses/",
          "Erstellt mit Qt " QT_VERSION_STR, GRADUNG_SOURCE_ARCHIVE, GRADUNG_DOWNLOAD_URL,
          GRADUNG_QT_SOURCE_PACKAGE}) {
        const qsizetype at = box.text.indexOf(QString::fromUtf8(notice), from);
        EXPECT_NE(at, -1) << notice << " missing after the " << from << "th character";
        from = at == -1 ? from : at;
    }
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(Button()->text(), QStringLiteral("Antwort"));
    EXPECT_EQ(Edit("edComp")->text(), QStringLiteral("höher"));
}

TEST_F(StartUp, BeendenClosesTheWindowInTheMiddleOfAQuestion) {
    Start(kSmallList);
    Ask();
    Choose("mFileExit");
    EXPECT_FALSE(window->isVisible());
}

#ifdef Q_OS_WIN
// The Windows program links a static Qt, which has only the plugins the build names: on Qt's
// windows platform the window must get Windows' own style, not a stand-in.
TEST_F(StartUp, OnWindowsTheWindowTakesWindowsStyle) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        GTEST_SKIP() << "runs on " << QGuiApplication::platformName().toStdString();
    Start(kSmallList);
    // Inside the style that keeps frames on whole pixels.
    const auto* style = qobject_cast<const QProxyStyle*>(window->style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("windowsvista"));
}
#endif

// Design values at 120 pixels per inch.
struct Placed {
    const char* name;
    QRect design;
    bool fitsText = false; // a label: its size follows its text
};
void PrintTo(const Placed& c, std::ostream* os) {
    *os << c.name;
}

const Placed kPlaced[] = {
    {"StaticText1", {185, 8, 518, 30}}, {"Label1", {10, 68, 51, 25}, true},
    {"edPos", {108, 64, 210, 33}},      {"Label2", {10, 108, 91, 25}, true},
    {"edComp", {108, 104, 210, 33}},    {"Label3", {386, 108, 78, 25}, true},
    {"edSup", {470, 104, 210, 33}},     {"laArticle", {386, 68, 50, 25}, true},
    {"edArticle", {470, 64, 210, 33}},  {"edDetails", {10, 208, 670, 122}},
    {"edEval", {10, 160, 670, 33}},     {"laQuestion", {738, 64, 46, 23}, true},
    {"sgEval", {738, 104, 145, 120}},   {"btQuestion", {789, 346, 94, 31}},
};

QRect DesignOf(const char* name) {
    for (const Placed& placed : kPlaced) {
        if (std::string_view(placed.name) == name)
            return placed.design;
    }
    ADD_FAILURE() << name << " is not in the layout's table";
    return {};
}

class Layout : public WindowTest, public ::testing::WithParamInterface<Placed> {};

// On screen a design length comes out as its value times 96/120 times the scale factor, to
// within a pixel: at 120 dpi the design values themselves.
void ExpectOnScreen(const QRect& actual, const QRect& design, double ratio, const char* what) {
    const double factor = ratio * 96.0 / 120.0;
    EXPECT_NEAR(actual.x() * ratio, design.x() * factor, 1.0) << what;
    EXPECT_NEAR(actual.y() * ratio, design.y() * factor, 1.0) << what;
    EXPECT_NEAR(actual.width() * ratio, design.width() * factor, 1.0) << what;
    EXPECT_NEAR(actual.height() * ratio, design.height() * factor, 1.0) << what;
}

TEST_P(Layout, ControlSitsWhereTheLayoutPutsIt) {
    Start(kSmallList);
    const Placed& placed = GetParam();
    auto* control = Get<QWidget>(placed.name);
    const double ratio = PixelRatio(*window);
    const QRect before = control->geometry();
    QRect design = placed.design;
    if (placed.fitsText) {
        EXPECT_EQ(before.size(), control->sizeHint()) << "the whole text is shown";
        design.setSize(before.size() * 120.0 / 96.0);
    }
    ExpectOnScreen(before, design, ratio, placed.name);

    // Resizing the window moves nothing.
    window->resize(window->width() + 200, window->height() + 100);
    EXPECT_EQ(control->geometry(), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, Layout, ::testing::ValuesIn(kPlaced),
                         [](const auto& info) { return std::string(info.param.name); });

// A label keeps to the width the layout gives it, and with it to the designed gap before its edit,
// whatever the face: one wider than the design's makes the label's font smaller, one of the
// design's metrics leaves it as it is.
struct Face {
    const char* family;
    bool designMetrics;
};
void PrintTo(const Face& face, std::ostream* os) {
    *os << face.family;
}

class LayoutFace : public WindowTest, public ::testing::WithParamInterface<Face> {
protected:
    void SetUp() override {
        QFont font = QApplication::font();
        font.setFamily(QString::fromLatin1(GetParam().family));
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(applicationFont); }

private:
    const QFont applicationFont = QApplication::font();
};

TEST_P(LayoutFace, LabelsEndWhereTheLayoutEndsThem) {
    Start(kSmallList);
    const Face& face = GetParam();
    ASSERT_EQ(QFontInfo(window->font()).family(), QString::fromLatin1(face.family))
        << "the face is installed";
    for (const char* name : {"Label1", "Label2", "Label3", "laArticle"}) {
        auto* label = Get<QLabel>(name);
        const QRect design = DesignOf(name);
        EXPECT_EQ(label->size(), label->sizeHint()) << name << ": the whole text is shown";
        // Its place and its width are each rounded to whole pixels.
        EXPECT_LE(label->x() + label->width(), (design.x() + design.width()) * 0.8 + 1.5) << name;
        if (face.designMetrics) {
            EXPECT_EQ(label->font(), window->font()) << name;
        }
    }
    if (!face.designMetrics) {
        EXPECT_LT(Get<QLabel>("Label2")->font().pointSizeF(), window->font().pointSizeF())
            << "Komparativ is wider than its place in this face";
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, LayoutFace,
                         ::testing::Values(Face{"Liberation Sans", true},
                                           Face{"DejaVu Sans", false}),
                         [](const auto& info) {
                             std::string name = info.param.family;
                             std::erase(name, ' ');
                             return name;
                         });

// Whether field shows the whole of text: one too long for it is scrolled to its end, where its
// cursor is put, so that its start lies left of where the cursor of an empty field stands.
bool ShowsWholeText(QLineEdit* field, const QString& text) {
    const auto cursorLeft = [field] {
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    field->clear();
    field->repaint();
    const int start = cursorLeft();
    field->setText(text);
    field->repaint(); // scrolls it
    field->setCursorPosition(0);
    return cursorLeft() == start;
}

// The article field shows every text of each setting whole: with the superlative's article and
// with the definite one in every case in a font of the window's size or one step below it.
class LayoutArticle : public WindowTest {};

TEST_F(LayoutArticle, EveryCaseGenderAndNumberIsShownWhole) {
    Start(kSmallList);
    PixelRatio(*window);
    auto* field = Edit("edArticle");
    struct Mode {
        const char* item;
        std::optional<CaseArticle> article;
    };
    // The superlative's article stays ticked: each item of every case switches to its own.
    for (const Mode& mode :
         {Mode{"mSettingsSup", std::nullopt}, Mode{"mSettingsCases", CaseArticle::Definite},
          Mode{"mSettingsCasesPossessive", CaseArticle::Possessive},
          Mode{"mSettingsCasesNone", CaseArticle::None}}) {
        SCOPED_TRACE(mode.item);
        Choose(mode.item);
        Choose("mFileNew");
        ASSERT_TRUE(field->isVisible());
        // Under wine the field, just shown, may paint only a moment later; until it has, nothing
        // scrolls it and every text would look whole.
        ASSERT_TRUE(QTest::qWaitFor([field] { return !ShowsWholeText(field, QString(40, u'M')); }))
            << "the check sees a text cut off";
        for (const std::string& text : AgreementTexts(mode.article))
            EXPECT_TRUE(ShowsWholeText(field, QString::fromStdString(text))) << text;
        // The article's name makes the texts of the two other items longer, shown in a smaller
        // font than the window's.
        if (!mode.article || *mode.article == CaseArticle::Definite) {
            EXPECT_GE(field->font().pointSizeF(), window->font().pointSizeF() - 0.75);
        }
        if (!mode.article) {
            EXPECT_EQ(field->font(), window->font()) << "as before every case was asked";
        }
    }
}

class LayoutWindow : public WindowTest {};

TEST_F(LayoutWindow, ClientAreaFramesFontsAndGrid) {
    Start(kSmallList);
    const double ratio = PixelRatio(*window);
    ExpectOnScreen(QRect(window->pos(), window->centralWidget()->size()),
                   {147, 69, GRADUNG_DESIGN_WIDTH, GRADUNG_DESIGN_HEIGHT}, ratio, "window");
    EXPECT_EQ(window->property("fontHeight").toInt(), kDesignFontHeight)
        << "the application's font is the window's";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);

    struct Font {
        const char* name;
        double points;
        bool bold;
        bool underline;
    };
    for (const Font& f :
         {Font{"edComp", 10.8, false, false}, Font{"StaticText1", 12.0, true, false},
          Font{"laQuestion", 10.2, false, true}, Font{"sgEval", 10.8, false, false}}) {
        const QFont font = Get<QWidget>(f.name)->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points) << f.name;
        EXPECT_EQ(font.bold(), f.bold) << f.name;
        EXPECT_EQ(font.underline(), f.underline) << f.name;
    }

    auto* grid = Get<QTableWidget>("sgEval");
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_NEAR(grid->columnWidth(0) * ratio, 80 * ratio * 0.8, 1.0);
    EXPECT_NEAR(grid->columnWidth(1) * ratio, 61 * ratio * 0.8, 1.0);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid->font().family(), QStringLiteral("Consolas"));
    EXPECT_TRUE(QFontInfo(grid->font()).fixedPitch()) << "a fixed-pitch face stands in";

    EXPECT_EQ(Get<QPlainTextEdit>("edDetails")->palette().color(QPalette::Base),
              QColor(255, 251, 240));
}

// Tab reaches the button, the enabled answer fields and the explanation box; every edit is
// announced by name.
class Keyboard : public WindowTest {
protected:
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(none)");
    }
    QStringList TabRound() const {
        Button()->setFocus();
        QStringList round = {Focused()};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            round << Focused();
        }
        return round;
    }
};

TEST_F(Keyboard, TabOrderSkipsReadOnlyAndDisabledFields) {
    Start(kSmallList);
    EXPECT_EQ(TabRound(),
              QStringList({"btQuestion", "edComp", "edSup", "edDetails", "btQuestion"}));
    Choose("mSettingsType2");
    Choose("mFileNew");
    EXPECT_EQ(TabRound(), QStringList({"btQuestion", "edSup", "edDetails", "btQuestion", "edSup"}));
    for (const char* readOnly : {"edPos", "edArticle", "edEval"})
        EXPECT_EQ(Edit(readOnly)->focusPolicy(), Qt::ClickFocus) << readOnly;
}

// The list of a test's mistakes may run far past the box's five lines: the keyboard scrolls it,
// and changes none of it.
TEST_F(Keyboard, ExplanationBoxScrollsAndStaysReadOnly) {
    std::vector<std::string> lines;
    for (const char* word : {"schnell", "klein", "billig", "lustig", "ruhig", "bunt", "fest",
                             "breit", "mild", "wach", "froh", "falsch"})
        lines.push_back(ListLine(word, "RR"));
    Start(lines);
    ChooseNumber(QStringLiteral("10"));
    Choose("mFileNew");
    for (int question = 1; question <= 10; ++question) {
        Ask();
        if (question < 10)
            Answer(QStringLiteral("x"), QStringLiteral("y"));
        else
            CloseBox(QMessageBox::Ok, [this] { Answer(QStringLiteral("x"), QStringLiteral("y")); });
    }
    auto* details = Get<QPlainTextEdit>("edDetails");
    const QString mistakes = details->toPlainText();
    ASSERT_EQ(mistakes.count(u'\n'), 11) << "a heading, ten mistakes and the comparison";

    window->activateWindow(); // the box that ended the test has gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Edit("edSup")->setFocus();
    QTest::keyClick(Edit("edSup"), Qt::Key_Tab);
    ASSERT_EQ(Focused(), QStringLiteral("edDetails"));
    QScrollBar* bar = details->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down})
        QTest::keyClick(details, key);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GT(bar->maximum(), 0);
    QTest::keyClick(details, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    TypeText(details, QStringLiteral("x"));
    QTest::keyClick(details, Qt::Key_Delete);
    QTest::keyClick(details, Qt::Key_Return);
    EXPECT_EQ(details->toPlainText(), mistakes);
}

// Alt and a menu's underlined letter open it, an item's letter chooses it: the same keys on
// Windows and Linux.
TEST_F(Keyboard, MnemonicsOpenTheMenusAndChooseTheirItems) {
    Start(kSmallList);
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    auto* settings = Get<QMenu>("mSettings");
    ASSERT_TRUE(settings->isVisible());
    QTest::keyClick(settings, Qt::Key_G);
    auto* types = Get<QMenu>("mSettingsTypes");
    ASSERT_TRUE(types->isVisible());
    QTest::keyClick(types, Qt::Key_K);
    EXPECT_TRUE(Item("mSettingsType1")->isChecked());
    EXPECT_FALSE(Item("mSettingsType3")->isChecked());
    EXPECT_FALSE(settings->isVisible());

    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    auto* file = Get<QMenu>("mFile");
    ASSERT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_N);
    EXPECT_FALSE(file->isVisible());
    EXPECT_FALSE(Edit("edSup")->isEnabled()) << "Neu took the comparative alone";
}

TEST_F(Keyboard, ReturnLeadsThroughAWholeQuestion) {
    Start({ListLine("gut", "II")});
    Button()->setFocus();
    QTest::keyClick(Button(), Qt::Key_Return);
    ASSERT_EQ(Focused(), QStringLiteral("edComp"));
    TypeText(QApplication::focusWidget(), QStringLiteral("besser"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Focused(), QStringLiteral("edSup"));
    TypeText(QApplication::focusWidget(), QStringLiteral("am besten"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
    EXPECT_EQ(Focused(), QStringLiteral("btQuestion"));

    // With the comparative alone, Return in its field answers at once.
    Choose("mSettingsType1");
    Choose("mFileNew");
    QTest::keyClick(Button(), Qt::Key_Enter);
    TypeText(QApplication::focusWidget(), QStringLiteral("besser"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
}

TEST_F(Keyboard, EditsCarryTheNamesOfTheirLabels) {
    Start(kSmallList);
    const std::pair<const char*, const char*> names[] = {
        {"edPos", "Positiv"},     {"edComp", "Komparativ"}, {"edSup", "Superlativ"},
        {"edArticle", "Artikel"}, {"edEval", "Bewertung"},  {"edDetails", "Erklärung"},
        {"sgEval", "Statistik"}};
    for (const auto& [edit, name] : names) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Get<QWidget>(edit));
        ASSERT_NE(accessible, nullptr) << edit;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name)) << edit;
    }
}

} // namespace
} // namespace gradung::test
