// The help screens: each shows its build's help text at the rich text field's own look,
// the same whatever font the setup chose, looks nothing up, and carries the configured
// product name in its title; and the help texts keep the form the screen relies on.
#include "Alert.h"
#include "BuildSettings.h"
#include "QtPrinters.h"
#include "Resource.h"
#include "Tell.h"
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCHelpView.h"
#include "suite/view/FEHelpView.h"
#include "suite/view/MCHelpView.h"
#include "suite/view/RNHelpView.h"
#include "suite/view/SuiteHelpView.h"
#include "view/TvxTextField.h"
#include "view/TvxTextFieldHtmlImporter.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct Variant {
    const char* name;
    const char* helpName;
    std::function<HelpView*(IInputSink*)> make;
};

const Variant VARIANTS[] = {
    {"SuiteHelpView", "Suite", [](IInputSink* d) -> HelpView* { return new SuiteHelpView(d); }},
    {"RNHelpView", "RN", [](IInputSink* d) -> HelpView* { return new RNHelpView(d); }},
    {"FCHelpView", "FC", [](IInputSink* d) -> HelpView* { return new FCHelpView(d); }},
    {"MCHelpView", "MC", [](IInputSink* d) -> HelpView* { return new MCHelpView(d); }},
    {"FEHelpView", "FE", [](IInputSink* d) -> HelpView* { return new FEHelpView(d); }},
};

class HelpScreen : public ::testing::TestWithParam<int> {
protected:
    const Variant& variant() const { return VARIANTS[GetParam()]; }
    std::unique_ptr<HelpView> show()
    {
        std::unique_ptr<HelpView> screen(variant().make(&controller));
        ScreenTest::present(screen.get(), 480, 690);
        return screen;
    }
    QString html() const { return HelpView::embeddedHelpText(QLatin1String(variant().helpName)); }

    ScreenTest::FakeController controller;
};
}  // namespace

TEST_P(HelpScreen, ShowsItsBuildsTextWithTheFieldsOwnLook)
{
    auto s = show();
    EXPECT_EQ(controller.events.at(0).toolbar(), JRVSuiteToolbarStateIdentity::HELP);
    EXPECT_EQ(
        s->getLabelText(QStringLiteral("topLabel")),
        Resource::it().getString(QStringLiteral("toolbar.help"), {Config::it().value(Config::BASE_PRODUCT_NAME)}));
    TvxTextField* field = s->helpTextField();
    ASSERT_FALSE(html().isEmpty());
    EXPECT_EQ(field->htmlText(), html()) << "nothing marked, nothing changed";
    EXPECT_FALSE(field->textFormat().has_value());
    EXPECT_EQ(field->fontSize(), 32);
    ASSERT_NE(field->document(), nullptr);
    EXPECT_TRUE(field->document()->toPlainText().startsWith(QStringLiteral("Getting started")));
    EXPECT_TRUE(field->document()->toPlainText().contains(QStringLiteral("support@example.com")));
    EXPECT_GT(field->contentHeight(), field->height()) << "a text long enough to scroll";
    ASSERT_TRUE(s->grab().save(
        QDir(TestPaths::outputDir()).filePath(QStringLiteral("help-%1.png").arg(QLatin1String(variant().name)))));
}

// The help texts are flat paragraphs with bold headings, the colour words in spans of the
// classes the answer marks use, and a contact section of two paragraphs of lines with a rule
// between them; the field takes line feeds in the source for nothing.
TEST_P(HelpScreen, TheHelpTextHasTheFormOfAHelpPage)
{
    const QString text = html();
    const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)([^>]*)>"));
    QSet<QString> tags;
    for (const QRegularExpressionMatch& m : tag.globalMatch(text)) {
        tags.insert(m.captured(2));
        if (m.captured(2) == QLatin1String("span") && m.captured(1).isEmpty())
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^ class=\"(blue|red|green)\"$")).match(m.captured(3)).hasMatch())
                << m.captured(0).toStdString();
        else
            EXPECT_TRUE(m.captured(3).isEmpty()) << m.captured(0).toStdString();
    }
    EXPECT_TRUE((tags - QSet<QString>{"p", "b", "i", "span", "br", "hr"}).isEmpty());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<p><b>Getting started</b></p>")));
    EXPECT_EQ(text.count(QStringLiteral("<hr>")), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<p>[^<]+(<br>[^<]+)+</p>\\s*<hr>\\s*<p>[^<]+(<br>[^<]+)+</p>\\s*$"))
                    .match(text)
                    .hasMatch());
    EXPECT_TRUE(text.contains(QStringLiteral("<p><b><i>")));
    // The builds with answer cards explain their colours.
    if (QLatin1String(variant().helpName) != QLatin1String("RN")
        && QLatin1String(variant().helpName) != QLatin1String("FC")) {
        for (const char* colour : {"blue", "red", "green"})
            EXPECT_TRUE(text.contains(QStringLiteral("<span class=\"%1\">%1</span>").arg(QLatin1String(colour))))
                << colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, HelpScreen, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(VARIANTS[info.param].name);
});

// The setup's font and size, and the list font the cards hand every field, change nothing:
// two pictures of the help text, before and after, are the same.
TEST(HelpLook, AFontChangeInTheSetupLeavesTheHelpTextAsItWas)
{
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
    ScreenTest::FakeController controller;
    auto grab = [&] {
        FEHelpView s(&controller);
        ScreenTest::present(&s, 480, 690);
        return s.grab().toImage();
    };
    const QImage before = grab();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FONT_FAMILY, QStringLiteral("Courier New"));
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FONT_SIZE, QStringLiteral("XX-Large"));
    TvxTextFieldHtmlImporter::setFontName(QStringLiteral("Courier New"));
    TvxTextFieldHtmlImporter::setFontSize(48);
    const QImage after = grab();
    EXPECT_EQ(before, after);
    ASSERT_TRUE(after.save(QDir(TestPaths::outputDir()).filePath(QStringLiteral("help-after-font-change.png"))));
}

// A tap on a word of the help text opens nothing.
TEST(HelpLook, ATapOnAWordLooksNothingUp)
{
    ScreenTest::FakeController controller;
    SuiteHelpView s(&controller);
    ScreenTest::present(&s, 480, 690);
    QTest::mouseClick(s.helpTextField(), Qt::LeftButton, {}, QPoint(60, 130));
    ScreenTest::pump(20);
    EXPECT_EQ(Tell::it().lastPopup(), nullptr);
}
