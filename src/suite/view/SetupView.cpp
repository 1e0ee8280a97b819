/*
 * Builds the font spinners and the reset button or answer switch twice, once per orientation, and
 * keeps the two copies in step. A turned spinner goes through saveChoice() to the app settings and
 * only then into _fontName or _fontSize, from which the other spinners are set. onWillAppear()
 * reads those two values from the settings on every appearance, so the constructor leaves them
 * empty. Sizes are worked out in place(), which runs for both copies in onHasRotated().
 */
#include "SetupView.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "controller/IScreenData.h"
#include "suite/FontNameIdentity.h"
#include "suite/FontSizeIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/FEModel.h"
#include "suite/view/ScreenButton.h"
#include "view/ErrorBoundary.h"
#include "view/ScaleModeIdentity.h"
#include "view/SpinnerList.h"
#include "view/ToggleSwitch.h"
#include "view/UILayout.h"
#include "view/ViewAspect.h"
#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace {
// The lengths and text sizes from here to CAPTION_SIZE are pixels at the design size; place()
// multiplies each by its factor k.
const double MARGIN = 12;
// The band below the spinners that holds the reset button or the switch.
const double BAND_HEIGHT = 100;
const QSizeF RESET_SIZE(200, 84);
const QSizeF TOGGLE_SIZE(100, 50);
const double TOGGLE_CAPTION_WIDTH = 300;
const int ENTRY_SIZE = 26;
const double ENTRY_HEIGHT = 46;
const int CAPTION_SIZE = 24;
// Six hex digits without alpha: makeCopy() prints the number in base 16 straight into a style
// sheet. A value below 0x100000 would print too short there.
const QRgb PANEL_BORDER = 0xD9B45A;
const QRgb ENTRY_TEXT = 0x1A2A3A;

const LayoutAlignment CENTRED{0.5, 0.5, 0.5, 0.5};

// The largest rectangle of the natural proportions that lies centred in the area. A 400 by 200
// picture in 240 by 185 gives k = min(0.6, 0.925) = 0.6, so 240 by 120.
QRectF fitted(const QSizeF& natural, const QRectF& area)
{
    // A side of zero or less on either size ends here, before it can divide by zero or give a
    // negative factor.
    if (natural.isEmpty() || area.isEmpty())
        return QRectF(area.center(), QSizeF(0, 0));
    const double k = std::min(area.width() / natural.width(), area.height() / natural.height());
    const QSizeF size = natural * k;
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}
}  // namespace

// The app's row is held by reference, so it must outlive the screen. Both entry lists have to be
// filled before makeCopy(), which hands them to the spinners.
SetupView::SetupView(IInputSink* data, const JRVSuiteStudyApp& app, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SETUP, parent), _app(app)
{
    setTitleKey(QStringLiteral("toolbar.setup"));
    setKeepsClearOfToolbars(true);
    // The entries are the names the study pages look up, in their order.
    for (const FontNameIdentity* name : FontNameIdentity::all())
        _fontNames << name->name();
    for (const FontSizeIdentity* size : FontSizeIdentity::all())
        _fontSizes << size->name();

    // At design size the picture's room is 480 by 185 in portrait and 240 by 320 in landscape, so
    // the portrait copy takes the Horizontal picture and the landscape copy the Vertical one.
    _vert = makeCopy(QStringLiteral("Vert"), QStringLiteral("/SetupHorizontal"), QStringLiteral("vertTopGroup"),
                     QStringLiteral("vertBottomGroup"));
    _horiz = makeCopy(QStringLiteral("Horiz"), QStringLiteral("/SetupVertical"), QStringLiteral("horizLeftGroup"),
                      QStringLiteral("horizRightGroup"));
    // Second names for the pointers in the two copies, taken once, since the copies are never
    // rebuilt. The reset pair or the toggle pair is null, depending on the app.
    _vertGroup = _vert.group;
    _horizGroup = _horiz.group;
    _fontNameSpinnerVert = _vert.fontNames;
    _fontNameSpinnerHoriz = _horiz.fontNames;
    _fontSizeSpinnerVert = _vert.fontSizes;
    _fontSizeSpinnerHoriz = _horiz.fontSizes;
    _resetButtonVert = _vert.reset;
    _resetButtonHoriz = _horiz.reset;
    _toggleVert = _vert.toggle;
    _toggleHoriz = _horiz.toggle;
}

// Every widget made here descends from the group, and the group from the screen, so Qt's parent
// chain deletes them and Copy holds plain pointers. The suffix keeps the object names of the two
// copies apart.
SetupView::Copy SetupView::makeCopy(const QString& suffix, const QString& picture, const QString& firstName,
                                    const QString& secondName)
{
    Copy c;
    c.group = new QWidget(this);
    c.group->setObjectName(suffix.toLower() + QStringLiteral("Group"));
    c.firstGroup = new QWidget(c.group);
    c.firstGroup->setObjectName(firstName);
    c.secondGroup = new QWidget(c.group);
    c.secondGroup->setObjectName(secondName);

    auto* panel = new QFrame(c.firstGroup);
    panel->setObjectName(QStringLiteral("fontSpinner") + suffix);
    // The selector names this one panel, because a rule for QFrame alone would also reach the
    // frames inside it. The object name must therefore be set first.
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 3px solid #%2; border-radius: 14px; }")
                             .arg(panel->objectName(), QString::number(PANEL_BORDER, 16)));
    c.fontSpinner = panel;
    c.fontNames = new SpinnerList(panel);
    c.fontNames->setObjectName(QStringLiteral("fontNameSpinner") + suffix);
    c.fontNames->setEntries(_fontNames);
    c.fontNames->setEntriesInTheirFamily(true);
    c.fontSizes = new SpinnerList(panel);
    c.fontSizes->setObjectName(QStringLiteral("fontSizeSpinner") + suffix);
    c.fontSizes->setEntries(_fontSizes);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(c.fontNames, 3);
    row->addWidget(c.fontSizes, 2);
    // The lambdas capture these pointers and not the local Copy, which is gone by the time a
    // signal arrives.
    SpinnerList* names = c.fontNames;
    SpinnerList* sizes = c.fontSizes;
    connect(names, &SpinnerList::userChanged, this, [this, names] { fontNameSpinner_changeHandler(names); });
    connect(sizes, &SpinnerList::userChanged, this, [this, sizes] { fontSizeSpinner_changeHandler(sizes); });

    // Exactly one of c.reset and c.toggle is set; the handlers and place() tell the two kinds of
    // screen apart by the null pointer.
    if (_app.hasProgressReset) {
        c.reset = ScreenButton::make(BlueButtonSkin::instance(), QStringLiteral("resetButton") + suffix, Qt::white,
                                     c.firstGroup);
        c.reset->setText(QStringLiteral("Reset\nDecks"));
        connect(c.reset, &QAbstractButton::clicked, this, &SetupView::resetButton_clickHandler);
    } else {
        c.toggle = new ToggleSwitch(c.firstGroup);
        c.toggle->setObjectName(QStringLiteral("toggle") + suffix);
        ToggleSwitch* toggle = c.toggle;
        // Only the person's flips: a state set from code sends no clicked.
        connect(toggle, &QAbstractButton::clicked, this, [this, toggle] { toggleVert_changeHandler(toggle); });
        auto* caption = new QLabel(Resource::it().getString(QStringLiteral("label.immediateAnswer")), c.firstGroup);
        caption->setObjectName(QStringLiteral("toggleCaption") + suffix);
        // Without this QLabel guesses the format, and a text with tags in it would be shown as
        // rich text.
        caption->setTextFormat(Qt::PlainText);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette pal = caption->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(pal);
        c.toggleCaption = caption;
    }
    c.placeholder = new Artwork(_app.prefix + picture, c.secondGroup);
    c.placeholder->setObjectName(QStringLiteral("placeholder") + suffix);
    return c;
}

void SetupView::onWillAppear()
{
    TitledView::onWillAppear();
    // Without screen data the earlier colour stays, which is 0 at first.
    if (IScreenData* screen = screenData())
        _backgroundColor = screen->backgroundColor();
    for (SpinnerList* list :
         {_fontNameSpinnerVert, _fontNameSpinnerHoriz, _fontSizeSpinnerVert, _fontSizeSpinnerHoriz}) {
        QPalette pal = list->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, QColor(ENTRY_TEXT));
        // QColor takes a QRgb as opaque whatever its top byte holds, so a colour of 0 gives a
        // black bar and not a clear one.
        pal.setColor(QPalette::Highlight, QColor(QRgb(_backgroundColor)));
        pal.setColor(QPalette::HighlightedText, Qt::white);
        list->setPalette(pal);
    }
    AppModel& settings = AppModel::it();
    _fontName = settings.getAppSetting(Setting::FONT_FAMILY);
    _fontSize = settings.getAppSetting(Setting::FONT_SIZE);
    updateSpinnerSelections();
    // showImmediateAnswer() uses both switches unchecked, so it may run only where they exist.
    if (_toggleVert)
        showImmediateAnswer();
}

// The source already stands where the user put it and is left alone; with a null source all four
// spinners are brought into line. If the portrait family spinner moves to entry 2 and that is
// saved, only the landscape family spinner is moved, to 2, as the size spinners already match.
void SetupView::updateSpinnerSelections(SpinnerList* source)
{
    const auto follow = [source](const QStringList& entries, const QString& value, SpinnerList* vert,
                                 SpinnerList* horiz) {
        const int i = int(entries.indexOf(value));
        // A value that is none of the entries moves no spinner.
        if (i < 0)
            return;
        for (SpinnerList* spinner : {vert, horiz})
            if (spinner != source && spinner->selectedIndex() != i)
                spinner->setSelectedIndex(i);
    };
    follow(_fontNames, _fontName, _fontNameSpinnerVert, _fontNameSpinnerHoriz);
    follow(_fontSizes, _fontSize, _fontSizeSpinnerVert, _fontSizeSpinnerHoriz);
}

void SetupView::fontNameSpinner_changeHandler(SpinnerList* source)
{
    saveChoice(source, Setting::FONT_FAMILY, _fontName);
}

void SetupView::fontSizeSpinner_changeHandler(SpinnerList* source)
{
    saveChoice(source, Setting::FONT_SIZE, _fontSize);
}

// The value is a reference to _fontName or _fontSize, whichever belongs to the key. It changes
// only after the save has succeeded, so that after a failure it still holds the entry to go back
// to.
void SetupView::saveChoice(SpinnerList* source, const JRVSuiteAppSettingIdentity* key, QString& value)
{
    const QString chosen = source->selectedEntry();
    const bool saved = ErrorBoundary::run(location("saveChoice"), [&] { AppModel::it().saveAppSetting(key, chosen); });
    if (saved) {
        // Must come before the update, which reads the members and would otherwise set the other
        // copy to the old entry.
        value = chosen;
        updateSpinnerSelections(source);
    } else {
        // Not stored: the moved spinner goes back to what is.
        updateSpinnerSelections();
    }
}

void SetupView::resetButton_clickHandler()
{
    // The handler is public and can be called without a click, hence the check. The pointer is
    // null on the final exam. Testing one button is enough, because both are disabled together.
    if (!_resetButtonVert || !_resetButtonVert->isEnabled())
        return;
    // The buttons are disabled after the reset inside the same callback, so an exception from
    // reset() leaves them enabled for another try.
    handleTap("resetButton_clickHandler", [this] {
        // The first-time instructions come back with the reset, in the same transaction.
        _app.model().reset(_app.id->questionType(), [this] {
            for (const JRVSuiteAppSettingIdentity* flag : _app.instructionFlags())
                AppModel::it().saveAppSetting(flag, QStringLiteral("false"));
        });
        // One reset per visit: the buttons stay disabled until the screen is left.
        _resetButtonVert->setEnabled(false);
        _resetButtonHoriz->setEnabled(false);
    });
}

// Serves both switches despite its name; the source is the one that was flipped.
void SetupView::toggleVert_changeHandler(ToggleSwitch* source)
{
    // Qt changes the checked state before it sends clicked, so this is already the new state.
    const bool on = source->isChecked();
    handleTap("toggleVert_changeHandler", [on] { FEModel::it().setShowAnswerImmediately(on); });
    // Both switches show what the model holds: the new state, or the old one when it failed.
    showImmediateAnswer();
}

// Only a switch that differs from the model is set. If the portrait switch is flipped on and the
// model stays off, the portrait one goes back and the landscape one is not touched.
void SetupView::showImmediateAnswer()
{
    const bool on = FEModel::it().showAnswerImmediately();
    for (ToggleSwitch* toggle : {_toggleVert, _toggleHoriz})
        if (toggle->isChecked() != on)
            toggle->setChecked(on);
}

// Each aspect lists just its own group. The size of the group and the places of its children come
// from place().
void SetupView::layoutComponents()
{
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList({UILayout(_vertGroup, ScaleModeIdentity::NONE, CENTRED)});
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList({UILayout(_horizGroup, ScaleModeIdentity::NONE, CENTRED)});
    _aspectsLayout = {portrait, landscape};
}

// Both copies are placed whichever one shows, so neither is left with sizes from an earlier room.
void SetupView::onHasRotated()
{
    place(_vert, true);
    place(_horiz, false);
}

void SetupView::place(const Copy& c, bool portrait)
{
    // The arrangement at its design size, or as much of it as the screen holds.
    const double designW = portrait ? SPINNER_WIDTH : LANDSCAPE_MAX_DIMENSION;
    // The portrait design is 480 by 570 and the landscape one 720 by 320.
    const double designH = portrait ? PORTRAIT_MAX_DIMENSION : SPINNER_LANDSCAPE_HEIGHT;
    const double gw = std::min(designW, double(contentRoom().width()));
    const double gh = std::min(designH, double(contentRoom().height()));
    // The tighter side sets the factor, never above 1 since gw and gh are capped, and not below 0
    // if the room is negative. A portrait room of 360 by 600 gives gw = 360, gh = 570 and k =
    // min(0.75, 1) = 0.75.
    const double k = std::max(0.0, std::min(gw / designW, gh / designH));
    c.group->resize(qRound(gw), qRound(gh));
    QRectF first;
    QRectF second;
    if (portrait) {
        // The height is split 385 to 185, and the picture gets the remainder, so the two parts
        // always fill the group.
        const double h = gh * SPINNER_PORTRAIT_HEIGHT / designH;
        first = QRectF(0, 0, gw, h);
        second = QRectF(0, h, gw, gh - h);
    } else {
        // The width is split 480 to 240: a group 600 wide gives 400 to the spinners and 200 to the
        // picture.
        const double w = gw * SPINNER_WIDTH / designW;
        first = QRectF(0, 0, w, gh);
        second = QRectF(w, 0, gw - w, gh);
    }
    UILayout::setExactGeometry(c.firstGroup, first);
    UILayout::setExactGeometry(c.secondGroup, second);

    const double m = MARGIN * k;
    const double band = BAND_HEIGHT * k;
    const double fw = c.firstGroup->width();
    const double fh = c.firstGroup->height();
    // At design size the panel is 456 by 261: 385 less the band of 100 and two margins of 12.
    UILayout::setExactGeometry(c.fontSpinner, QRectF(m, m, fw - 2 * m, std::max(0.0, fh - band - 2 * m)));
    const int inner = qRound(8 * k);
    if (auto* row = c.fontSpinner->layout()) {
        row->setContentsMargins(inner, inner, inner, inner);
        row->setSpacing(inner);
    }
    // Every entry in view: the rows give way on a flat screen, and their text with them.
    const double listHeight = c.fontSpinner->height() - 2.0 * inner;
    // The longer list sets the row height for both spinners, so their rows line up.
    const int entries = int(std::max(_fontNames.size(), _fontSizes.size()));
    // With k = 1 and a list 245 high, 5 entries keep the full 46 with text of 26, while 7 entries
    // get rows of 35 and text of 23.
    const double rowHeight = std::min(ENTRY_HEIGHT * k, listHeight / entries);
    const int pixelSize = std::max(1, qRound(std::min(ENTRY_SIZE * k, rowHeight / 1.5)));
    // The row height is cut, not rounded: 245 over 6 entries is 40.8, and rows of 41 would need
    // 246 and overrun the list.
    for (SpinnerList* list : {c.fontNames, c.fontSizes})
        list->setEntryMetrics(pixelSize, std::max(1, int(rowHeight)));
    // At design size the band runs from 279 to 379, half a margin below the panel's end at 273 and
    // half a margin above the group's edge.
    const QRectF bandRect(0, fh - band - m / 2, fw, band);
    if (c.reset) {
        ScreenButton::scaleCaption(c.reset, CAPTION_SIZE, k);
        const QSizeF size = RESET_SIZE * k;
        UILayout::setExactGeometry(c.reset,
                                   QRectF(bandRect.center() - QPointF(size.width() / 2, size.height() / 2), size));
    }
    if (c.toggle) {
        const QSizeF size = TOGGLE_SIZE * k;
        // The caption gives way first, leaving a margin at each end and one between. At design
        // size it keeps 300, left is (480 - 100 - 12 - 300) / 2 = 34, and the pair ends at 446,
        // again 34 from the edge.
        const double captionW = std::min(TOGGLE_CAPTION_WIDTH * k, fw - size.width() - 3 * m);
        const double left = (fw - size.width() - m - captionW) / 2;
        UILayout::setExactGeometry(
            c.toggle, QRectF(left, bandRect.center().y() - size.height() / 2, size.width(), size.height()));
        QFont f = c.toggleCaption->font();
        // QFont accepts only pixel sizes above zero, and k can be 0.
        f.setPixelSize(std::max(1, qRound(CAPTION_SIZE * k)));
        c.toggleCaption->setFont(f);
        UILayout::setExactGeometry(c.toggleCaption,
                                   QRectF(left + size.width() + m, bandRect.top(), captionW, bandRect.height()));
    }
    // In a group smaller than two margins this area is negative, and fitted() turns it into an
    // empty rectangle.
    const QRectF art(m, m, c.secondGroup->width() - 2 * m, c.secondGroup->height() - 2 * m);
    UILayout::setExactGeometry(c.placeholder, fitted(c.placeholder->naturalSize(), art));
}
