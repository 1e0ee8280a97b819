#include "StudyPageView.h"

#include "Log.h"
#include "Resource.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/QuestionData.h"
#include "suite/view/GuideAcronyms.h"
#include "suite/view/ScrollArrow.h"
#include "view/TvxTextFieldHtmlImporter.h"
#include "view/UILayout.h"
#include "view/skin/Artwork.h"

#include <QLabel>
#include <QMap>
#include <QPainter>

namespace {
constexpr int LABEL_PIXEL_SIZE = 20;
// On a short page the lines give the text more of its height.
constexpr int SMALL_LABEL_PIXEL_SIZE = 16;
constexpr qreal SHORT_PAGE = 600;
// Between the chapter line and the page line where both go on one row.
constexpr qreal LINE_GAP = 24;
constexpr qreal MAX_PADDING = 24;
// The text field's own size, for a stored size that names none.
constexpr qreal DEFAULT_FONT_SIZE = 32;

QLabel* newLine(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Chapter numbers and page references are data: never read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(LABEL_PIXEL_SIZE);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x333333));
    label->setPalette(pal);
    return label;
}
}  // namespace

StudyPageView::StudyPageView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state,
                             const QString& directionsArtwork, const QString& textName, QWidget* parent)
    : TitledView(data, state, parent), _directions(new QWidget(this)),
      _directionsGraphic(new Artwork(directionsArtwork, _directions)), _instructionsText(new TvxTextField(_directions)),
      _noteContents(new QWidget(this)), _pageText(new TvxTextField(_noteContents)),
      _chapterLabel(newLine(QStringLiteral("chapterLabel"), _noteContents)),
      _pageLabel(newLine(QStringLiteral("pageLabel"), _noteContents)), _scrollArrow(new ScrollArrow(this))
{
    // The face is painted here, not filled with the screens' colour.
    setAutoFillBackground(false);
    _directions->setObjectName(QStringLiteral("directions"));
    _directionsGraphic->setObjectName(QStringLiteral("directionsGraphic"));
    _instructionsText->setObjectName(QStringLiteral("instructionsText"));
    _noteContents->setObjectName(QStringLiteral("noteContents"));
    _pageText->setObjectName(textName);
    _directions->hide();
    _scrollArrow->hide();
}

QWidget* StudyPageView::scrollArrow() const
{
    return _scrollArrow;
}

CommonModel* StudyPageView::sessionModel()
{
    // Null when there is no session, so callers must check before use.
    return AppModel::it().sessionId() ? CommonModel::modelFor(AppModel::it().sessionAppType()) : nullptr;
}

bool StudyPageView::isSettingTrue(const JRVSuiteAppSettingIdentity* key)
{
    // Settings are stored as text; anything but exactly "true", such as an empty value or "True",
    // counts as false.
    return AppModel::it().getAppSetting(key) == QLatin1String("true");
}

TvxTextField::Format StudyPageView::setupFormat(const QString& location)
{
    TvxTextField::Format format;
    format.fontFamily = AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::FONT_FAMILY);
    const QString sizeName = AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::FONT_SIZE);
    // The setting holds the name of a size, which the lookup turns into a number. An unknown name
    // does not stop the page: the text takes DEFAULT_FONT_SIZE and a warning records the name.
    if (const FontSizeIdentity* size = FontSizeIdentity::lookup(sizeName)) {
        format.fontSize = size->size();
    } else {
        format.fontSize = DEFAULT_FONT_SIZE;
        Log::it().warning(
            location,
            QStringLiteral("Unknown font size \"%1\"; the text is shown at %2.").arg(sizeName).arg(format.fontSize));
    }
    return format;
}

QString StudyPageView::placeTitle(int index, int count)
{
    // Positions count from 0 and are shown from 1: index 0 of 40 passes "1" and "40" to the text.
    // A negative index means no current question and gives an empty title.
    if (index < 0)
        return QString();
    return Resource::it().getString(QStringLiteral("toolbar.study"),
                                    {QString::number(index + 1), QString::number(count)});
}

QString StudyPageView::getViewTitle() const
{
    // Checked before the model is touched, so the instructions have their title even without a
    // question.
    if (_showsInstructions)
        return Resource::it().getString(QStringLiteral("toolbar.instructions"));
    try {
        return studyTitle();
    } catch (const std::exception&) {
        // A title is no reason to stop: without a question there is no place to show.
        return QString();
    }
}

QString StudyPageView::studyTitle() const
{
    const CommonModel& m = model();
    // May throw when the model has no session to report on; getViewTitle catches that.
    return placeTitle(m.currentQuestionIndex(), m.sessionQuestionCount());
}

TvxTextField* StudyPageView::tvxTextField() const
{
    // Follows the visible group, so a tap is never looked up in the hidden text.
    return _showsInstructions ? _instructionsText : _pageText;
}

void StudyPageView::showInstructions(const JRVSuiteInstructionsIdentity* key)
{
    _showsInstructions = true;
    _directions->show();
    _noteContents->hide();
    _instructionsText->setHtmlText(Resource::it().getString(key->name()));
}

void StudyPageView::showContent()
{
    _showsInstructions = false;
    _directions->hide();
    _noteContents->show();
}

void StudyPageView::applyTextFormat(bool withListFont)
{
    const TvxTextField::Format format = setupFormat(location("applyTextFormat"));
    _pageText->setTextFormat(format);
    if (withListFont) {
        TvxTextFieldHtmlImporter::setIndentAdjustments(FontNameIdentity::listIndentAdjustments());
        TvxTextFieldHtmlImporter::setFontName(format.fontFamily);
        TvxTextFieldHtmlImporter::setFontSize(format.fontSize);
    }
}

void StudyPageView::applyAcronyms()
{
    _pageText->setAcros(GuideAcronyms::all());
}

void StudyPageView::setChapterLine(int chapterId)
{
    _chapterLabel->setText(QStringLiteral("Chapter: ") + ChapterData::fetchById(chapterId).chapterNum());
    relayout();
}

void StudyPageView::setPageLine(const QString& pageRef)
{
    _pageLabel->setText(QStringLiteral("Page: ") + pageRef);
    relayout();
}

void StudyPageView::relayout()
{
    // Whether the two lines share a row depends on their text.
    if (_laidOut) {
        layoutGroups(_area, _pictureRoom);
        updateScrollHint();
    }
}

void StudyPageView::updateScrollHint()
{
    // The text the page shows: on the instructions page that is the instructions.
    const TvxTextField* shown = StudyPageView::tvxTextField();
    _scrollArrow->setVisible(shown->contentHeight() > shown->height());
    const QRect field = shown->geometry().translated(shown->parentWidget()->pos());
    if (_showsInstructions) {
        // Over the field's lower edge, at its right end.
        _scrollArrow->move(field.right() + 1 - ScrollArrow::SIZE, field.bottom() + 1 - ScrollArrow::SIZE / 2);
    } else {
        // Beside the lines, under the text's right edge, so that it covers no word.
        const QRect lines = _pageLabel->geometry().united(_chapterLabel->geometry()).translated(_noteContents->pos());
        _scrollArrow->move(field.right() + 1 - ScrollArrow::SIZE, lines.center().y() - ScrollArrow::SIZE / 2);
    }
    _scrollArrow->raise();
}

bool StudyPageView::isShownPastTheFirst(const JRVSuiteButtonIdentity* button) const
{
    // Only Previous depends on the position: it is hidden at index 0 and also at a negative index.
    if (button != JRVSuiteButtonIdentity::PREVIOUS)
        return true;
    try {
        return model().currentQuestionIndex() > 0;
    } catch (const std::exception&) {
        // Silent: without a position there is nothing to step back to.
        return false;
    }
}

QString StudyPageView::stateTotal(const QString& letter) const
{
    try {
        // A letter without an entry gives "0", which differs from the empty text of a missing
        // session.
        return QString::number(model().sessionQuestionStateTotals().value(letter));
    } catch (const std::exception&) {
        // Silent: a counter without its session stays empty; the page itself still shows.
        return QString();
    }
}

void StudyPageView::onHasAppeared()
{
    TitledView::onHasAppeared();
    updateScrollHint();
}

void StudyPageView::appearWithCurrentQuestion()
{
    // Calls the base directly instead of this class's onHasAppeared, so that the hint is measured
    // once, after the model has been asked for its question.
    TitledView::onHasAppeared();
    model().currentQuestion();
    updateScrollHint();
}

void StudyPageView::onHasRotated()
{
    // The layout comes first because the hint compares the text with the field's new height.
    layoutGroups(QRectF(rect()), QSizeF(size()));
    updateScrollHint();
}

qreal StudyPageView::padding() const
{
    // A twentieth of the width up to the limit: 15 at a width of 300, and 24 from 480 upwards.
    return qMin(MAX_PADDING, width() / 20.0);
}

void StudyPageView::layoutGroups(const QRectF& area, const QSizeF& pictureRoom)
{
    const qreal pad = padding();
    const qreal w = area.width();
    UILayout::setExactGeometry(_directions, area);
    UILayout::setExactGeometry(_noteContents, area);
    // The groups' parts end above the raised toolbar buttons; the face runs on beneath them.
    const qreal h = qMax<qreal>(0, qMin(area.bottom(), qreal(height() - bottomCover())) - area.top());

    // The picture as large as fits within half the room, with its own proportions.
    const QSizeF natural = _directionsGraphic->naturalSize();
    if (natural.width() > 0 && natural.height() > 0) {
        const qreal s = qMin(0.5 * pictureRoom.width() / natural.width(),
                             0.5 * pictureRoom.height() / natural.height());
        const QSizeF picture = natural * s;
        UILayout::setExactGeometry(_directionsGraphic, QRectF(QPointF((w - picture.width()) / 2, pad), picture));
    }
    const qreal textTop = _directionsGraphic->geometry().bottom() + pad;
    _instructionsText->setGeometry(QRectF(pad, textTop, w - 2 * pad, qMax<qreal>(0, h - textTop - pad)).toRect());

    // The text above the chapter and page lines, which share a row where both fit beside the
    // hint, smaller on a short page; the hint goes beside them (updateScrollHint).
    const int pixelSize = h < SHORT_PAGE ? SMALL_LABEL_PIXEL_SIZE : LABEL_PIXEL_SIZE;
    for (QLabel* label : {_chapterLabel, _pageLabel}) {
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
    const QFontMetrics metrics = _chapterLabel->fontMetrics();
    const int lineHeight = metrics.height() + 4;
    const qreal lineWidth = qMax<qreal>(0, w - 2 * pad - ScrollArrow::SIZE);
    const qreal chapterWidth = metrics.horizontalAdvance(_chapterLabel->text()) + 2;
    const bool oneRow = chapterWidth + LINE_GAP + metrics.horizontalAdvance(_pageLabel->text()) + 2 <= lineWidth;
    // A row of lines is shorter than the hint, which reaches half its excess into the gaps.
    const qreal rowsHeight = oneRow ? qMax<qreal>(lineHeight, ScrollArrow::SIZE - pad) : 2 * lineHeight;
    const qreal linesTop = h - pad / 2 - rowsHeight;
    const QRectF text(pad, pad, w - 2 * pad, qMax<qreal>(0, linesTop - pad - pad / 2));
    _pageText->setGeometry(text.toRect());
    if (oneRow) {
        const qreal top = linesTop + (rowsHeight - lineHeight) / 2;
        _chapterLabel->setGeometry(QRectF(pad, top, chapterWidth, lineHeight).toRect());
        const qreal pageLeft = pad + chapterWidth + LINE_GAP;
        _pageLabel->setGeometry(QRectF(pageLeft, top, qMax<qreal>(0, pad + lineWidth - pageLeft), lineHeight).toRect());
    } else {
        _chapterLabel->setGeometry(QRectF(pad, linesTop, lineWidth, lineHeight).toRect());
        _pageLabel->setGeometry(QRectF(pad, linesTop + lineHeight, lineWidth, lineHeight).toRect());
    }
    _area = area;
    _pictureRoom = pictureRoom;
    _laidOut = true;
}

void StudyPageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Automatic background filling is off, so this fill is what gives the page its white face; the
    // child widgets are drawn over it.
    p.fillRect(rect(), Qt::white);
}
