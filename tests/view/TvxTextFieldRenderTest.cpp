// What a multiple-choice card shows in the rich text field, checked on the pixels of grabs
// saved under test-output/textfield/: every answer letter whole in each family of the setup
// at its smallest and largest size, and the three answer marks until the next rebuild.
#include "QtPrinters.h"
#include "TestPaths.h"
#include "TextFieldFixture.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextList>
#include <functional>
#include <gtest/gtest.h>

using namespace TextFieldFixture;

namespace {
struct CardField : ::testing::Test {
    void SetUp() override
    {
        openAcronyms();
        listFont = {TvxTextFieldHtmlImporter::fontName(), TvxTextFieldHtmlImporter::fontSize()};
        TvxTextFieldHtmlImporter::setIndentAdjustments(FontNameIdentity::listIndentAdjustments());
        QDir().mkpath(folder());
    }
    void TearDown() override
    {
        TvxTextFieldHtmlImporter::setFontName(listFont.first);
        TvxTextFieldHtmlImporter::setFontSize(listFont.second);
    }
    static QString folder() { return TestPaths::outputDir() + "/textfield"; }
    std::pair<QString, qreal> listFont;
};

// A card's HTML as the card screens write it: the question, a line break, and one list item
// per answer with the answer's text in a span of class "answer" and its letter. The third
// answer opens with an acronym.
QString cardHtml()
{
    const QStringList answers = {"Assign people to the work", "Define the goal and the standard",
                                 "NCO support for the whole plan", "Check the result afterwards"};
    QString html = "<p>Which step comes first when a supervisor plans a task for the team?</p><br/><ol>";
    for (int i = 0; i < answers.size(); ++i)
        html += QString("<li><span class='answer%1'>%2</span></li>").arg(QChar('A' + i)).arg(answers[i]);
    return html + "</ol>";
}

// A card's field: the list font and the format of the user's choice, the map, the text.
void fill(TvxTextField& field, const QString& family, int size)
{
    TvxTextFieldHtmlImporter::setFontName(family);
    TvxTextFieldHtmlImporter::setFontSize(size);
    field.setTextFormat({family, qreal(size), {}});
    field.setAcros(pageAcros({"NCO"}));
    field.setHtmlText(cardHtml());
}

bool isInk(QRgb c)
{
    return qGray(c) < 140;
}

// The bounding box of the pixels that pass the test within the area.
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink = isInk)
{
    QRect box;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (ink(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

// The marker as Qt draws it, on a page of its own where nothing can clip it.
QRect referenceInk(const QFont& font, const QString& text)
{
    QImage page(600, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        QFont whole = font;
        whole.setResolveMask(QFont::AllPropertiesResolved);  // as it is, not as the page's default
        p.setFont(whole);
        p.setPen(Qt::black);
        p.drawText(QPointF(200, 150), text);
    }
    return inkBox(page, page.rect());
}

struct Item {
    QTextBlock block;
    QRect marker;  // left of the text, the height of the first line
    QRect text;    // the first line's text
};

QList<Item> listItems(const TvxTextField& field)
{
    QList<Item> items;
    const QTextDocument* doc = field.document();
    for (QTextBlock b = doc->begin(); b != doc->end(); b = b.next()) {
        if (!b.textList())
            continue;
        const QPointF origin = doc->documentLayout()->blockBoundingRect(b).topLeft();
        const QTextLine line = b.layout()->lineAt(0);
        const QRectF text = line.naturalTextRect().translated(origin);
        const int top = int(origin.y() + line.y());
        const int bottom = int(origin.y() + line.y() + line.height()) - 1;
        items.append({b, QRect(QPoint(0, top), QPoint(int(text.left()) - 1, bottom)),
                      QRect(QPoint(int(text.left()), top), QPoint(int(text.right()), bottom))});
    }
    return items;
}

bool isRed(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) <= 50 && qBlue(c) <= 50;
}
bool isBlue(QRgb c)
{
    return qBlue(c) >= 200 && qRed(c) <= 50 && qGreen(c) <= 50;
}
bool isGreen(QRgb c)
{
    return qGreen(c) >= 120 && qGreen(c) <= 170 && qRed(c) <= 40 && qBlue(c) <= 40;
}
}  // namespace

TEST_F(CardField, AnswersAreLetteredAToDWithEveryLetterWholeInEachFamilyAtTheSmallestAndLargestSize)
{
    const int sizes[] = {FontSizeIdentity::all().first()->size(), FontSizeIdentity::all().last()->size()};
    for (const FontNameIdentity* family : FontNameIdentity::all()) {
        for (int size : sizes) {
            const QString name = family->name() + " " + QString::number(size);
            ShownField shown(QSize(480, 800));
            fill(*shown.field, family->name(), size);
            if (shown.field->contentHeight() > 800)  // all of it in one picture
                shown.field->resize(480, int(shown.field->contentHeight()) + 1);
            const QImage image = shown.field->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_TRUE(image.save(folder() + "/mc-" + QString(name).replace(' ', '-') + ".png"));

            const QList<Item> items = listItems(*shown.field);
            ASSERT_EQ(items.size(), 4) << name.toStdString();
            for (int i = 0; i < items.size(); ++i) {
                const QString letter = items[i].block.textList()->itemText(items[i].block);
                EXPECT_EQ(letter, QString(QChar('A' + i)) + '.');
                const QRect drawn = inkBox(image, items[i].marker);
                const QRect whole = referenceInk(items[i].block.charFormat().font(), letter);
                ASSERT_FALSE(drawn.isEmpty()) << name.toStdString() << " " << letter.toStdString();
                EXPECT_GE(drawn.left(), 1) << name.toStdString() << " " << letter.toStdString() << " touches the edge";
                EXPECT_NEAR(drawn.width(), whole.width(), 1) << name.toStdString() << " " << letter.toStdString();
                EXPECT_NEAR(drawn.height(), whole.height(), 1) << name.toStdString() << " " << letter.toStdString();
                EXPECT_FALSE(inkBox(image, items[i].text).isEmpty());
            }
        }
    }
}

TEST_F(CardField, AnswerMarksShowInTheirColoursUntilTheNextRebuildAndAgainOnceReapplied)
{
    ShownField shown(QSize(480, 800));
    TvxTextField& field = *shown.field;
    fill(field, "Arial", FontSizeIdentity::MEDIUM->size());
    auto applyMarks = [&] {
        field.setUnanswered("answerA");
        field.setIncorrect("answerB");
        field.setCorrect("ANSWERD");  // class names in any case
    };
    enum Colour { GREEN, RED, BLUE, PLAIN };
    const std::function<bool(QRgb)> colours[] = {isGreen, isRed, isBlue};
    const Colour expected[] = {GREEN, RED, PLAIN, BLUE};
    auto check = [&](bool marked, const QString& file) {
        const QImage image = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(image.save(folder() + "/" + file));
        const QList<Item> items = listItems(field);
        ASSERT_EQ(items.size(), 4);
        for (int i = 0; i < 4; ++i) {
            for (int c = GREEN; c <= BLUE; ++c) {
                const int n = count(image, items[i].text, colours[c]);
                if (marked && expected[i] == c)
                    EXPECT_GT(n, 30) << file.toStdString() << " answer " << i << " colour " << c;
                else
                    EXPECT_EQ(n, 0) << file.toStdString() << " answer " << i << " colour " << c;
            }
            const bool bold = items[i].block.begin().fragment().charFormat().fontWeight() == QFont::Bold;
            EXPECT_EQ(bold, marked && expected[i] != PLAIN) << file.toStdString() << " answer " << i;
            EXPECT_FALSE(inkBox(image, items[i].marker).isEmpty()) << "the letter stays";
        }
        // The question and the letters keep their black.
        auto coloured = [](QRgb c) { return qRed(c) != qBlue(c) || qGreen(c) != qBlue(c); };
        EXPECT_EQ(count(image, QRect(0, 0, 480, items[0].text.top()), coloured), 0);
        for (const Item& item : items)
            EXPECT_EQ(count(image, item.marker, coloured), 0);
    };

    check(false, "marks-none.png");
    applyMarks();
    check(true, "marks-applied.png");
    field.resize(440, 800);
    check(false, "marks-after-rebuild.png");
    // A card applies them again after every rebuild.
    QObject::connect(&field, &TvxTextField::rebuilt, &field, applyMarks);
    field.resize(480, 800);
    check(true, "marks-reapplied.png");
}
