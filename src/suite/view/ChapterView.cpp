#include "ChapterView.h"

#include "controller/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/ChapterItemRenderer.h"
#include "suite/view/ChapterListModel.h"
#include "view/ErrorBoundary.h"

#include "Resource.h"

#include <QListView>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

namespace {
const int ROW_FONT_SIZE = 28;
// A small screen shows the rows in a smaller font, down to this share of it.
const double SMALLEST_ROW_FONT = 0.75;
const QRgb ROW_TEXT = 0x1A2A3A;
const QRgb BELOW_ROWS = 0xFFFFFF;

// The rows run on under the shell's raised buttons, but the list scrolls that much further,
// so that its last row can come up clear of them.
class ChapterListView : public QListView {
public:
    using QListView::QListView;

    void setRoomBelow(int pixels)
    {
        if (pixels == _roomBelow)
            return;
        _roomBelow = pixels;
        updateGeometries();
    }

protected:
    void updateGeometries() override
    {
        // The base sets its own range first, which would pull a list scrolled into the extra
        // room back.
        const int scrolled = verticalScrollBar()->value();
        QListView::updateGeometries();
        if (_roomBelow > 0 && model() && model()->rowCount() > 0) {
            verticalScrollBar()->setRange(0, std::max(0, contentsSize().height() + _roomBelow - viewport()->height()));
            verticalScrollBar()->setValue(scrolled);
        }
    }

private:
    int _roomBelow = 0;
};
}  // namespace

ChapterView::ChapterView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CHAPTERS, parent), _chListData(new ChapterListModel(this)),
      _chapterList(new ChapterListView(this))
{
    _chapterList->setObjectName(QStringLiteral("chapterList"));
    _chapterList->setModel(_chListData);
    _chapterList->setItemDelegate(new ChapterItemRenderer(_chapterList));
    _chapterList->setSelectionMode(QAbstractItemView::NoSelection);
    _chapterList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _chapterList->setFocusPolicy(Qt::NoFocus);
    _chapterList->setFrameShape(QFrame::NoFrame);
    _chapterList->setUniformItemSizes(false);
    // Rows are measured again whenever the list's width changes: titles wrap anew (a list
    // that wraps its items lays them out again at every resize).
    _chapterList->setResizeMode(QListView::Adjust);
    _chapterList->setWordWrap(true);
    _chapterList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _chapterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _chapterList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = _chapterList->palette();
    pal.setColor(QPalette::Text, QColor(ROW_TEXT));
    pal.setColor(QPalette::Base, QColor(BELOW_ROWS));
    _chapterList->setPalette(pal);
    // A long list follows the finger.
    QScroller::grabGesture(_chapterList->viewport(), QScroller::LeftMouseButtonGesture);
    connect(_chapterList, &QListView::clicked, this,
            [this](const QModelIndex& index) { chapterList_itemClickHandler(index.row()); });
}

void ChapterView::onHasRotated()
{
    static_cast<ChapterListView*>(_chapterList)->setRoomBelow(bottomCover());
    TitledView::onHasRotated();
}

void ChapterView::resizeEvent(QResizeEvent* event)
{
    _chapterList->setGeometry(rect());
    const double share = std::clamp(std::min(width(), height()) / 480.0, SMALLEST_ROW_FONT, 1.0);
    QFont rowFont = _chapterList->font();
    rowFont.setPixelSize(qRound(ROW_FONT_SIZE * share));
    if (rowFont != _chapterList->font())
        _chapterList->setFont(rowFont);
    TitledView::resizeEvent(event);
}

int ChapterView::selectedCount() const
{
    return _model ? _model->selectedChapterQuestionCount() : 0;
}

QString ChapterView::getViewTitle() const
{
    const int n = selectedCount();
    return Resource::it().getString(n > 0 ? QStringLiteral("toolbar.chaptersSome")
                                          : QStringLiteral("toolbar.chaptersNone"),
                                    {_noteDisplayName, QString::number(n)});
}

bool ChapterView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    return button != JRVSuiteButtonIdentity::STUDY || selectedCount() > 0;
}

void ChapterView::onWillAppear()
{
    TitledView::onWillAppear();
    _chListData->clear();
    // A chapter list that cannot be read is shown as an error; the rows made so far stay.
    ErrorBoundary::run(location("onWillAppear"), [this] {
        _model = CommonModel::modelFor(_appIdentity);
        if (!_model)
            return;
        const std::optional<QList<int>> selected = _model->selectedChapters();
        for (const ChapterData& chapter : _model->availableChapters())
            _chListData->append({chapter.chapterId(), chapter.chapterNum(), chapter.title(),
                                 selected && selected->contains(chapter.chapterId())});
    });
}

void ChapterView::chapterList_itemClickHandler(int index)
{
    if (index < 0 || index >= _chListData->rows().size())
        return;
    handleTap("chapterList_itemClickHandler", [this, index] {
        if (!_model)
            return;
        const ChapterListModel::Row& row = _chListData->rows().at(index);
        // The model first: the controller's step reads its selection to pick the next state.
        if (row.selected) {
            _model->unselectChapter(row.id);
            submit(JRVSuiteCommandIdentity::UNSELECT);
        } else {
            _model->selectChapter(row.id);
            submit(JRVSuiteCommandIdentity::SELECT);
        }
        dispatchToolbarEvent(JRVSuiteToolbarEvent(toolbarState()));
        _chListData->flip(index);
    });
}
