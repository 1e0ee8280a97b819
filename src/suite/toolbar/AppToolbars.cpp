/*
 * Builds the application's top and bottom toolbars and keeps them fitted to the window. Rows of
 * buttons and labels are created hidden over two painted areas, then grouped into sets keyed by
 * toolbar state; an announced state or an arriving screen brings up its set. Geometry and layout
 * events of the host and the areas pass through eventFilter() to placeContainers() and
 * arrangeRows(), which position the rows and share out their width. Clicks, simulated presses and
 * mapped keys all meet in handleButtonPress(), which asks the active screen before the command
 * goes to the controller. The scale, the current state and the components by id are shared by all
 * these steps.
 */
#include "AppToolbars.h"

#include "IdentityAliases.h"
#include "controller/IInputSink.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteToolbarIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/toolbar/ToolbarTitle.h"
#include "view/ErrorBoundary.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>

namespace {
// A toolbar area, painted in the edition's two toolbar colours.
class ToolbarArea : public QWidget {
public:
    explicit ToolbarArea(QWidget* parent) : QWidget(parent) {}
    void setColors(const QColor& dark, const QColor& light)
    {
        _dark = dark;
        _light = light;
        // The colours are read only while painting, so without this a new pair would not show
        // until something else caused a repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The gradient runs from top to bottom: light fades into dark over the first 45 % of the
        // height, a darker shade follows at 55 %, and dark returns at the bottom edge. In an area
        // 100 pixels high the darkest line is at 55.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0.0, _light);
        g.setColorAt(0.45, _dark);
        g.setColorAt(0.55, _dark.darker(115));
        g.setColorAt(1.0, _dark);
        p.fillRect(rect(), g);
    }

private:
    QColor _dark = QColor(0x003057);
    QColor _light = QColor(0x72A2D3);
};

// Sizes of the design; each is drawn at the shell's scale.
const int ROW_TOP = 2;  // a row lies this far below its area's top edge
const int ROW_MARGIN = 4;
const int ROW_SPACING = 3;
// The cap for buttons that share a row's room; they may become narrower than this but not wider.
const int BUTTON_MAX_WIDTH = 200;
// Room for "Submit" in the caption size; three of them leave the title room for "100 of 100".
const int TOP_BUTTON_WIDTH = 96;
// Fixed, so that a counter going from one digit to two does not move its neighbours.
const int COUNTER_WIDTH = 80;
const int CAPTION_SIZE = 22;

QVariant letter(const JRVSuiteAnswerChoiceIdentity* choice)
{
    // The variant carries the pointer under its const type, so whoever unpacks it has to ask for
    // that same type. The choice itself is not copied.
    return QVariant::fromValue(choice);
}
}

// The areas become children of the host, which owns and deletes them. The filters installed here
// are what makes the rows follow later, since the rows are not part of the host's layout.
AppToolbars::AppToolbars(QWidget* host, QObject* parent)
    : QObject(parent), _host(host), _topToolbar(new ToolbarArea(host)), _bottomToolbar(new ToolbarArea(host))
{
    _topToolbar->setObjectName(QStringLiteral("topToolbar"));
    _bottomToolbar->setObjectName(QStringLiteral("bottomToolbar"));
    for (QWidget* area : {_topToolbar, _bottomToolbar}) {
        area->setFixedHeight(TOOLBAR_HEIGHT);
        area->installEventFilter(this);
    }
    _host->installEventFilter(this);
}

// A window at least as wide as it is high, a square one included, is measured against the design
// with its sides swapped. The smaller ratio wins so that both directions fit: 80 % of the design's
// width and 90 % of its height give 0.8. The 1.0 keeps a larger window from enlarging the
// toolbars.
double AppToolbars::scaleFor(const QSize& window)
{
    const bool turned = window.width() >= window.height();
    const double w = turned ? DESIGN_HEIGHT : DESIGN_WIDTH;
    const double h = turned ? DESIGN_WIDTH : DESIGN_HEIGHT;
    return std::min({1.0, window.width() / w, window.height() / h});
}

// Turns a design size into pixels. At scale 0.5 a spacing of 3 becomes 2, as 1.5 rounds up, and
// the floor of 1 keeps a small size from vanishing, even at scale 0.
int AppToolbars::scaled(int designSize) const
{
    return std::max(1, qRound(designSize * _scale));
}

AppToolbars::~AppToolbars()
{
    // Undoes listenToKeys() only if it took effect, and only while the application object still
    // exists, since qApp is null after that.
    if (_listeningToKeys && qApp)
        qApp->removeEventFilter(this);
}

void AppToolbars::setColors(const QColor& dark, const QColor& light)
{
    // The casts rely on the constructor having made both areas as ToolbarArea; another kind of
    // widget there would break them.
    static_cast<ToolbarArea*>(_topToolbar)->setColors(dark, light);
    static_cast<ToolbarArea*>(_bottomToolbar)->setColors(dark, light);
}

void AppToolbars::setNavigator(ViewNavigator* navigator)
{
    // The previous navigator is let go first, or its arriving screens would go on changing these
    // toolbars. Both the old and the new navigator may be null.
    if (_navigator)
        disconnect(_navigator, &ViewNavigator::screenArriving, this, nullptr);
    _navigator = navigator;
    if (navigator)
        connect(navigator, &ViewNavigator::screenArriving, this, [this](SuiteView* screen) {
            ErrorBoundary::run(QStringLiteral("AppToolbars:screenArriving"), [&] { showArrivingToolbars(screen); });
        });
    // Besides placing the rows this raises them again above whatever else the host holds by now.
    placeContainers();
}

SuiteView* AppToolbars::activeScreen() const
{
    return _navigator ? _navigator->activeScreen() : nullptr;
}

// --- the layout's components -------------------------------------------------------------

QWidget* AppToolbars::makeContainer(const QString& id, bool top, bool labelsOnly)
{
    // The row is a child of the host and not of its area, because a child is clipped to its parent
    // and the row has to stand out beyond the area.
    auto* c = new QWidget(_host);
    c->setObjectName(id);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(ROW_MARGIN, 0, ROW_MARGIN, 0);
    row->setSpacing(ROW_SPACING);
    // Rows of labels only never take a tap: the row lying over another would swallow it.
    if (labelsOnly)
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden rows are passed over when widths, masks and captions are worked out, so a row has to
    // be shown before arrangeRows() can arrange it.
    c->hide();
    (top ? _topContainers : _bottomContainers).append(c);
    // The id serves twice, as the key for looking a component up and as the object name by which
    // onClick() finds the element, so ids must be distinct over all rows.
    _components.insert(id, c);
    return c;
}

QWidget* AppToolbars::makeButton(const QString& id, QWidget* container, int width, const ButtonSkin* skin)
{
    auto* b = new SkinnedButton(container);
    b->setSkin(skin);
    b->setObjectName(id);
    // A click leaves the keyboard focus where it was, on the screen.
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    if (width > 0) {
        // Only noted here; applyScale() turns the note into a real width, so it has to run after
        // the buttons are made.
        _designWidths.insert(b, {width, true});
        container->layout()->addWidget(b);
    } else {
        // The row's room is shared out by shareRows().
        _designWidths.insert(b, {BUTTON_MAX_WIDTH, false});
        // With Ignored the layout disregards the width the button would like, and the stretch
        // factors alone decide its share.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        static_cast<QHBoxLayout*>(container->layout())->addWidget(b, 1);
    }
    _components.insert(id, b);
    return b;
}

QWidget* AppToolbars::makeLabel(const QString& id, QWidget* container, LabelKind kind)
{
    QLabel* l = kind == LabelKind::Title ? new ToolbarTitle(container) : new QLabel(container);
    l->setObjectName(id);
    // Keeps text that looks like markup from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(TOOLBAR_LABEL_COLOR));
    l->setPalette(pal);
    // A counter keeps one width. The title gives up any wish of its own, so a long text has to
    // make do with the room fitTitle() leaves it.
    if (kind == LabelKind::Counter)
        _designWidths.insert(l, {COUNTER_WIDTH, true});
    else
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    container->layout()->addWidget(l);
    _components.insert(id, l);
    return l;
}

void AppToolbars::addStretch(QWidget* container)
{
    // The spacer takes up the room that is left over. One between two elements pushes them to the
    // row's ends, and one on each side of a group of fixed width centres the group.
    static_cast<QHBoxLayout*>(container->layout())->addStretch(1);
}

void AppToolbars::defineToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                                const QList<ViewToolbarElement>& elements, bool top)
{
    // The elements are handed on under their identity and also kept here, because applyScale()
    // resizes only those in _elements; a toolbar defined past this method would not follow the
    // scale.
    ViewToolbarSet::defineToolbar(identity, container, elements, top);
    _elements.append(elements);
}

// Builds every row once. Elements stand from left to right in the order they are created, since
// each is appended to its row's layout. A braced list is evaluated from left to right, so its
// order is the order on screen too, and swapping two entries swaps the buttons.
void AppToolbars::defineToolbars()
{
    // The listener is set for the class and not for a single set, and it captures this object, so
    // no click may be delivered after the object is gone.
    ViewToolbarSet::setListener([this](QWidget* component) { onClick(component); });

    auto bottomRow = [this](const QString& id) { return makeContainer(id, false, false); };
    using E = ViewToolbarElement;

    // Top area.
    QWidget* c = makeContainer(QStringLiteral("labelOnlyTopToolbar"), true, true);
    // fitTitle() looks up this row and its label by these exact ids and does nothing if either is
    // not found.
    defineToolbar(T::LABEL_ONLY_TOP, c, {E(makeLabel(QStringLiteral("topLabel"), c, LabelKind::Title))}, true);

    // The counters go to the two ends and leave the middle free for the title, whose row lies over
    // the same area.
    c = makeContainer(QStringLiteral("SA_topPileCounters"), true, true);
    QWidget* bad = makeLabel(QStringLiteral("lblBadPile"), c, LabelKind::Counter);
    addStretch(c);
    QWidget* good = makeLabel(QStringLiteral("lblGoodPile"), c, LabelKind::Counter);
    defineToolbar(T::COUNTERS_TOP, c, {E(bad), E(good)}, true);

    c = makeContainer(QStringLiteral("MC_topButtons"), true, false);
    QWidget* setup = makeButton(QStringLiteral("btnTopSetup"), c, TOP_BUTTON_WIDTH);
    addStretch(c);
    QWidget* close = makeButton(QStringLiteral("btnTopClose"), c, TOP_BUTTON_WIDTH);
    QWidget* submit = makeButton(QStringLiteral("btnTopSubmit"), c, TOP_BUTTON_WIDTH);
    // Submit and Close send the same command. Only the button identity tells them apart, and it
    // reaches the screen but is not passed to the controller.
    defineToolbar(
        T::MC_BUTTONS_TOP, c,
        {E(setup, B::SETUP, C::SETUP, true), E(close, B::CLOSE, C::CLOSE, true), E(submit, B::SUBMIT, C::CLOSE, true)},
        true);

    // Bottom area.
    c = bottomRow(QStringLiteral("splashBottomToolbar"));
    defineToolbar(T::SPLASH_BOTTOM, c,
                  {E(makeButton(QStringLiteral("btnSplashContactUs"), c), B::CONTACT_US, C::CONTACT),
                   E(makeButton(QStringLiteral("btnSplashHelp"), c), B::HELP, C::HELP),
                   E(makeButton(QStringLiteral("btnSplashStart"), c), B::START, C::START)});

    c = bottomRow(QStringLiteral("helpBottomToolbar"));
    defineToolbar(T::HELP_BOTTOM, c,
                  {E(makeButton(QStringLiteral("btnHelpAbout"), c), B::ABOUT, C::ABOUT),
                   E(makeButton(QStringLiteral("btnHelpClose"), c), B::CLOSE, C::CLOSE)});

    c = bottomRow(QStringLiteral("closeOnlyBottomToolbar"));
    defineToolbar(T::CLOSE_ONLY_BOTTOM, c, {E(makeButton(QStringLiteral("btnCloseOnly"), c), B::CLOSE, C::CLOSE)});

    c = bottomRow(QStringLiteral("setupBottomToolbar"));
    // Apply also sends the close command, so a screen that treats it differently has to go by the
    // button.
    defineToolbar(T::SETUP_BOTTOM, c, {E(makeButton(QStringLiteral("btnSetupApply"), c), B::APPLY, C::CLOSE)});

    c = bottomRow(QStringLiteral("aboutBottomToolbar"));
    defineToolbar(T::ABOUT_BOTTOM, c, {E(makeButton(QStringLiteral("btnAboutClose"), c), B::CLOSE, C::CLOSE)});

    c = bottomRow(QStringLiteral("chapterBottomToolbar"));
    defineToolbar(T::CHAPTER_BOTTOM, c,
                  {E(makeButton(QStringLiteral("btnChapterClose"), c), B::CLOSE, C::CLOSE),
                   E(makeButton(QStringLiteral("btnStudy"), c), B::STUDY, C::NEXT)});

    c = bottomRow(QStringLiteral("breakdownBottomToolbar"));
    defineToolbar(T::BREAKDOWN_BOTTOM, c,
                  {E(makeButton(QStringLiteral("btnBreakdownClose"), c), B::CLOSE, C::CLOSE),
                   E(makeButton(QStringLiteral("btnBreakdownSetup"), c), B::SETUP, C::SETUP)});

    c = bottomRow(QStringLiteral("RN_studyBottomToolbar"));
    defineToolbar(T::RN_STUDY_BOTTOM, c,
                  {E(makeButton(QStringLiteral("RN_btnPrev"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnRNClose"), c), B::CLOSE, C::CLOSE),
                   E(makeButton(QStringLiteral("btnRNSetup"), c), B::SETUP, C::SETUP),
                   E(makeButton(QStringLiteral("RN_btnNext"), c), B::NEXT, C::NEXT)});

    c = bottomRow(QStringLiteral("SA_questionBottomToolbar"));
    defineToolbar(T::SA_QUESTION_BOTTOM, c,
                  {E(makeButton(QStringLiteral("SA_btnPrev"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnSAQuestionClose"), c), B::CLOSE, C::CLOSE),
                   E(makeButton(QStringLiteral("btnSAQuestionSetup"), c), B::SETUP, C::SETUP),
                   E(makeButton(QStringLiteral("btnSAQuestionFlip"), c), B::FLIP, C::NEXT)});

    c = bottomRow(QStringLiteral("SA_answerBottomToolbar"));
    // Flip leads back here but forward in the question row. One button identity thus stands for
    // two commands, and the state's own set decides which is meant. The zero widths only make way
    // for the skin argument; those two buttons share the row like the others.
    defineToolbar(
        T::SA_ANSWER_BOTTOM, c,
        {E(makeButton(QStringLiteral("btnSAAnswerFlip"), c), B::FLIP, C::PREV),
         E(makeButton(QStringLiteral("btnSAAnswerClose"), c), B::CLOSE, C::CLOSE),
         E(makeButton(QStringLiteral("btnSAAnswerSetup"), c), B::SETUP, C::SETUP),
         E(makeButton(QStringLiteral("btnSAAnswerBad"), c, 0, RedXButtonSkin::instance()), B::RED_X, C::BAD_PILE),
         E(makeButton(QStringLiteral("btnSAAnswerGood"), c, 0, CheckmarkButtonSkin::instance()), B::CHECKMARK,
           C::GOOD_PILE)});

    c = bottomRow(QStringLiteral("MC_questionBottomToolbar"));
    addStretch(c);
    // The four buttons send one and the same command. The choice travels beside it as the extra
    // value that handleButtonPress() passes to the controller.
    QList<E> choices{E(makeButton(QStringLiteral("btnMC_A"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_A, C::NEXT, false,
                       letter(Letter::A)),
                     E(makeButton(QStringLiteral("btnMC_B"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_B, C::NEXT, false,
                       letter(Letter::B)),
                     E(makeButton(QStringLiteral("btnMC_C"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_C, C::NEXT, false,
                       letter(Letter::C)),
                     E(makeButton(QStringLiteral("btnMC_D"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_D, C::NEXT, false,
                       letter(Letter::D))};
    addStretch(c);
    defineToolbar(T::MC_QUESTION_BOTTOM, c, choices);

    c = bottomRow(QStringLiteral("MC_answerBottomToolbar"));
    // Created in this order so that the button stands between the counters. At scale 1 in a row
    // 400 wide, 400 - 8 for the margins, - 160 for the counters and - 6 for the gaps leave 226, of
    // which the button takes its cap of 200.
    QWidget* incorrect = makeLabel(QStringLiteral("lblIncorrectCounter"), c, LabelKind::Counter);
    QWidget* next = makeButton(QStringLiteral("btnMCNext"), c);
    QWidget* correct = makeLabel(QStringLiteral("lblCorrectCounter"), c, LabelKind::Counter);
    defineToolbar(T::MC_ANSWER_BOTTOM, c, {E(incorrect), E(next, B::NEXT, C::NEXT), E(correct)});

    c = bottomRow(QStringLiteral("MC_answerReviewBottomToolbar"));
    defineToolbar(T::MC_ANSWER_BOTTOM_REVIEW, c,
                  {E(makeButton(QStringLiteral("btnMCReviewPrevious"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnMCReviewNext"), c), B::NEXT, C::NEXT)});

    c = bottomRow(QStringLiteral("FE_questionBottomToolbar"));
    addStretch(c);
    // These are new widgets, because a widget can sit in only one row; the four buttons made above
    // cannot serve here as well.
    choices = {E(makeButton(QStringLiteral("btnFE_A"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_A, C::NEXT, false,
                 letter(Letter::A)),
               E(makeButton(QStringLiteral("btnFE_B"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_B, C::NEXT, false,
                 letter(Letter::B)),
               E(makeButton(QStringLiteral("btnFE_C"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_C, C::NEXT, false,
                 letter(Letter::C)),
               E(makeButton(QStringLiteral("btnFE_D"), c, ANSWER_BUTTON_WIDTH), B::CHOICE_D, C::NEXT, false,
                 letter(Letter::D))};
    addStretch(c);
    defineToolbar(T::FE_QUESTION_BOTTOM, c, choices);

    c = bottomRow(QStringLiteral("FE_answerBottomToolbar"));
    defineToolbar(T::FE_ANSWER_BOTTOM, c, {E(makeButton(QStringLiteral("btnFENext"), c), B::NEXT, C::NEXT)});

    c = bottomRow(QStringLiteral("FE_answerReviewBottomToolbar"));
    defineToolbar(T::FE_ANSWER_BOTTOM_REVIEW, c,
                  {E(makeButton(QStringLiteral("btnFEReviewPrevious"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnFEReviewNext"), c), B::NEXT, C::NEXT)});

    // Until this runs the elements have no scaled fonts or widths. It comes before the placing
    // because shareRows() reads the widths it sets.
    applyScale();
    placeContainers();
}

void AppToolbars::defineToolbarSets()
{
    // The empty set is a real entry: showSet() finds no toolbars in it and hides both areas,
    // whereas a state without any set would leave the bars as they were.
    createToolbarSet(TS::BLANK, {});
    createToolbarSet(TS::SPLASH, {T::LABEL_ONLY_TOP, T::SPLASH_BOTTOM});
    createToolbarSet(TS::HELP, {T::LABEL_ONLY_TOP, T::HELP_BOTTOM});
    createToolbarSet(TS::CONTACT, {T::LABEL_ONLY_TOP, T::CLOSE_ONLY_BOTTOM});
    createToolbarSet(TS::ABOUT, {T::LABEL_ONLY_TOP, T::ABOUT_BOTTOM});
    createToolbarSet(TS::APP_SELECT, {T::LABEL_ONLY_TOP, T::CLOSE_ONLY_BOTTOM});
    createToolbarSet(TS::CHAPTERS, {T::LABEL_ONLY_TOP, T::CHAPTER_BOTTOM});
    createToolbarSet(TS::SETUP, {T::LABEL_ONLY_TOP, T::SETUP_BOTTOM});
    createToolbarSet(TS::BREAKDOWN, {T::LABEL_ONLY_TOP, T::BREAKDOWN_BOTTOM});
    createToolbarSet(TS::RN_STUDY, {T::LABEL_ONLY_TOP, T::RN_STUDY_BOTTOM});
    // Two top rows are shown together over one area. This works because the title's row lets
    // clicks through and fitTitle() narrows it to the gap between the other row's elements.
    createToolbarSet(TS::SA_QUESTION, {T::LABEL_ONLY_TOP, T::SA_QUESTION_BOTTOM, T::COUNTERS_TOP});
    createToolbarSet(TS::SA_ANSWER, {T::LABEL_ONLY_TOP, T::SA_ANSWER_BOTTOM, T::COUNTERS_TOP});
    createToolbarSet(TS::MC_QUESTION, {T::LABEL_ONLY_TOP, T::MC_QUESTION_BOTTOM, T::MC_BUTTONS_TOP});
    createToolbarSet(TS::MC_ANSWER, {T::LABEL_ONLY_TOP, T::MC_ANSWER_BOTTOM, T::MC_BUTTONS_TOP});
    createToolbarSet(TS::MC_ANSWER_REVIEW, {T::LABEL_ONLY_TOP, T::MC_ANSWER_BOTTOM_REVIEW, T::MC_BUTTONS_TOP});
    createToolbarSet(TS::FE_QUESTION, {T::LABEL_ONLY_TOP, T::FE_QUESTION_BOTTOM, T::MC_BUTTONS_TOP});
    createToolbarSet(TS::FE_ANSWER, {T::LABEL_ONLY_TOP, T::FE_ANSWER_BOTTOM, T::MC_BUTTONS_TOP});
    createToolbarSet(TS::FE_ANSWER_REVIEW, {T::LABEL_ONLY_TOP, T::FE_ANSWER_BOTTOM_REVIEW, T::MC_BUTTONS_TOP});
}

ViewToolbarSet* AppToolbars::createToolbarSet(const JRVSuiteToolbarStateIdentity* state,
                                              std::initializer_list<const JRVSuiteToolbarIdentity*> toolbars)
{
    auto* set = new ViewToolbarSet(state);
    for (const JRVSuiteToolbarIdentity* id : toolbars)
        set->add(id);
    // The map holds plain pointers, so a set already stored for this state is deleted before its
    // entry is replaced. For a new state this deletes null, which does nothing. Pointers to the
    // old set, obtained earlier from toolbarSet(), are invalid from here on.
    delete _toolbarState.value(state, nullptr);
    _toolbarState.insert(state, set);
    return set;
}

const ViewToolbarSet* AppToolbars::toolbarSet(const JRVSuiteToolbarStateIdentity* state) const
{
    // Null for a state that has no set, so callers have to check.
    return _toolbarState.value(state, nullptr);
}

// --- sizes and placing the rows over the areas ------------------------------------------

void AppToolbars::applyScale()
{
    // Everything is worked out from the design sizes and not from the present ones, so rounding
    // does not add up over many resizes.
    for (QWidget* area : {_topToolbar, _bottomToolbar})
        area->setFixedHeight(scaled(TOOLBAR_HEIGHT));
    for (const ViewToolbarElement& e : _elements)
        e.applyScale(_scale);
    for (QWidget* c : _topContainers + _bottomContainers) {
        // This also overwrites the margins fitTitle() gave the title's row, so arrangeRows() has
        // to follow, as it does through placeContainers().
        c->layout()->setContentsMargins(scaled(ROW_MARGIN), 0, scaled(ROW_MARGIN), 0);
        c->layout()->setSpacing(scaled(ROW_SPACING));
    }
    for (QWidget* w : std::as_const(_components)) {
        // Stays zero for the row containers, which are among the components too but show no text.
        int fontSize = 0;
        if (auto* b = qobject_cast<SkinnedButton*>(w)) {
            fontSize = CAPTION_SIZE;
            b->setLabelScale(_scale);
        } else if (qobject_cast<QLabel*>(w)) {
            fontSize = TOOLBAR_LABEL_SIZE;
        }
        if (fontSize > 0) {
            QFont f = w->font();
            f.setPixelSize(scaled(fontSize));
            w->setFont(f);
        }
        if (auto it = _designWidths.constFind(w); it != _designWidths.constEnd()) {
            // A fixed width sets minimum and maximum alike, while a sharing button gets only the
            // upper limit and may still shrink. Components without an entry keep the width their
            // layout gives them.
            if (it->fixed)
                w->setFixedWidth(scaled(it->width));
            else
                w->setMaximumWidth(scaled(it->width));
        }
    }
}

// How far a row reaches beyond its area, above and below alike. The + 1 rounds an odd difference
// up: a button 9 pixels higher than the area needs (9 + 1) / 2 = 5 on each side, since 4 would
// leave it one pixel short.
int AppToolbars::overhang() const
{
    // The row's padding, but never less than its tallest element needs once sizes are rounded.
    return std::max(scaled(-ViewToolbar::VERTICAL_PADDING),
                    (scaled(ViewToolbarElement::BOTTOM_BUTTON_SIZE) - scaled(TOOLBAR_HEIGHT) + 1) / 2);
}

// Gives all rows of an area the same rectangle. They are raised in the order they were created, so
// a later row lies over an earlier one.
void AppToolbars::placeContainers()
{
    const int overhang = this->overhang();
    const QRect window = _host->rect();
    for (const auto& [area, containers] :
         {std::pair{_topToolbar, &_topContainers}, std::pair{_bottomToolbar, &_bottomContainers}}) {
        const QRect a = area->geometry();
        // With an area at y 0, 50 high, an overhang of 5 and scale 1, the row starts at 0 + 2 - 5
        // = -3 and is 60 high. The shift is then 3, and the row covers 0 to 59.
        QRect row(a.x(), a.y() + scaled(ROW_TOP) - overhang, a.width(), a.height() + 2 * overhang);
        // An element never passes the window's edge: a row there stands out on the screen's
        // side instead, and its labels keep their text where the row would have put it.
        int shift = 0;
        if (row.top() < window.top())
            shift = window.top() - row.top();
        else if (row.bottom() > window.bottom())
            shift = window.bottom() - row.bottom();
        row.translate(0, shift);
        if (area == _bottomToolbar) {
            // The height by which the bottom rows reach over the screen above them: an area
            // starting at 590 with rows starting at 580 gives 10. A hidden area covers nothing.
            const int cover = area->isHidden() ? 0 : std::max(0, a.top() - row.top());
            if (cover != _bottomCover) {
                // Stored before the signal goes out, so that a slot whose layout change leads back
                // here finds the value already equal and no second signal follows.
                _bottomCover = cover;
                emit bottomCoverChanged(cover);
            }
        }
        for (QWidget* c : *containers) {
            c->setGeometry(row);
            c->raise();
            // Centred text moves by half of a margin, hence twice the shift. A row moved down by 3
            // gets 6 at the bottom, which lifts the text by 3; a row moved up gets its margin at
            // the top.
            const QMargins text(0, std::max(0, -2 * shift), 0, std::max(0, 2 * shift));
            for (QLabel* l : c->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->contentsMargins() != text)
                    l->setContentsMargins(text);
        }
    }
    // Comes last because the widths are shared out from the geometry just set.
    arrangeRows();
}

// The order matters. The shares settle where the buttons stand, the title is fitted between them,
// the masks follow the resulting positions, and captions are fitted once the buttons have their
// final widths. Call this whenever a row's elements may have changed.
void AppToolbars::arrangeRows()
{
    shareRows();
    fitTitle();
    updateMasks();
    matchCaptions();
}

void AppToolbars::matchCaptions()
{
    for (QWidget* c : _topContainers + _bottomContainers) {
        if (c->isHidden())
            continue;
        // Captions of one full size share the smallest size any of them needs to fit its
        // button, so that a long caption drawn smaller never stands beside a larger twin.
        QHash<int, QList<SkinnedButton*>> bySize;
        // Grouped by the pixel size the font really resolves to, so buttons meant to have
        // different sizes do not limit each other. Hidden buttons and those without a skin have no
        // say.
        for (SkinnedButton* b : c->findChildren<SkinnedButton*>(Qt::FindDirectChildrenOnly))
            if (!b->isHidden() && b->skin())
                bySize[QFontInfo(b->labelFont()).pixelSize()].append(b);
        for (auto it = bySize.cbegin(); it != bySize.cend(); ++it) {
            // If three captions of size 22 fit at 22, 18 and 22, all three are limited to 18.
            int smallest = it.key();
            for (SkinnedButton* b : it.value())
                smallest = std::min(smallest, b->fittedCaptionSize());
            // When all fit at full size the limit is set to 0, which clears one left over from a
            // narrower row.
            for (SkinnedButton* b : it.value())
                b->setCaptionSizeLimit(smallest < it.key() ? smallest : 0);
        }
    }
}

// Divides a row's width among the buttons without a fixed width by setting their stretch factors;
// the layout does the actual sizing. Hidden rows are left alone until they are shown.
void AppToolbars::shareRows()
{
    for (QWidget* c : _topContainers + _bottomContainers) {
        if (c->isHidden())
            continue;
        auto* row = static_cast<QHBoxLayout*>(c->layout());
        QList<SkinnedButton*> sharing;
        int room = c->width() - 2 * scaled(ROW_MARGIN);
        int placed = 0;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            // Spacers have no widget. A hidden element normally takes no room, but one that
            // retains its size still holds its place and must be counted.
            if (!w || (w->isHidden() && !w->sizePolicy().retainSizeWhenHidden()))
                continue;
            ++placed;
            auto* b = qobject_cast<SkinnedButton*>(w);
            // For the rest maximumWidth() is the real width, because applyScale() fixed it. That
            // is why the scale has to be applied before this runs.
            if (b && !_designWidths.value(w).fixed)
                sharing.append(b);
            else
                room -= w->maximumWidth();
        }
        // Nothing to share out, and the division below needs at least one button.
        if (sharing.isEmpty())
            continue;
        // There is one gap fewer than there are elements.
        room -= scaled(ROW_SPACING) * (placed - 1);
        // Even shares while every caption fits its share; else a long caption takes more at
        // the expense of the short ones, halfway between even shares and shares by caption.
        const int share = std::max(1, room / int(sharing.size()));
        // Three buttons in a row 320 wide at scale 1 have 320 - 8 - 6 = 306 to share, 102 each.
        // Captions of 150, 60 and 60 do not all fit, so the factors become 252, 162 and 162, and
        // the widths about 134, 86 and 86. What is still too long is left to matchCaptions().
        const bool even = std::all_of(sharing.begin(), sharing.end(),
                                      [&](SkinnedButton* b) { return b->captionWidth() <= share; });
        // Only changes: a new factor asks the host to lay out again, which arranges the rows again.
        for (SkinnedButton* b : sharing)
            if (const int stretch = even ? 1 : b->captionWidth() + share; row->stretch(row->indexOf(b)) != stretch)
                row->setStretchFactor(b, stretch);
    }
}

void AppToolbars::fitTitle()
{
    QWidget* row = component(QStringLiteral("labelOnlyTopToolbar"));
    if (!row || !component(QStringLiteral("topLabel")))
        return;
    // The room between the elements of the other top rows shown, left and right of the middle.
    const int gap = scaled(ROW_SPACING);
    // Both limits start at the row's own margins, so with no other top row shown the title gets
    // the full width.
    int left = scaled(ROW_MARGIN);
    int right = row->width() - scaled(ROW_MARGIN);
    for (QWidget* c : std::as_const(_topContainers)) {
        if (c == row || c->isHidden())
            continue;
        // A layout that is still pending would report the children's old positions.
        c->layout()->activate();
        for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            // Converted from the other row's coordinates to the title row's, in which the limits
            // are kept.
            const QRect r = child->geometry().translated(c->pos() - row->pos());
            if (r.center().x() < row->width() / 2)
                left = std::max(left, r.right() + 1 + gap);
            else
                right = std::min(right, r.left() - gap);
        }
    }
    // In a row 480 wide at scale 1, Setup ends at 99 and Close starts at 281. The title may then
    // run from 103 to 278, which makes margins of 103 and 202. If the elements meet, max() leaves
    // it no width instead of a negative one.
    const QMargins room(left, 0, row->width() - std::max(left, right), 0);
    // Compared first, because a change of margins asks for another layout, which leads back here.
    if (row->layout()->contentsMargins() != room)
        row->layout()->setContentsMargins(room);
    row->layout()->activate();
}

// A mask limits a row to its area plus its shown buttons. Masks do not follow the layout by
// themselves, so they are worked out anew after each arrangement.
void AppToolbars::updateMasks()
{
    for (const auto& [area, containers] :
         {std::pair{_topToolbar, &_topContainers}, std::pair{_bottomToolbar, &_bottomContainers}}) {
        for (QWidget* c : *containers) {
            if (c->testAttribute(Qt::WA_TransparentForMouseEvents) || c->isHidden())
                continue;
            // Taps on the overhang between the buttons reach the screen beneath.
            if (c->layout())
                c->layout()->activate();
            // The area in the row's own coordinates. For an area 50 high under a row 60 high, both
            // at y 0, it covers 0 to 49; the ten lines below belong to the row only where a button
            // stands.
            QRegion region(QRect(area->pos() - c->pos(), area->size()) & c->rect());
            for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isHidden())
                    region += child->geometry();
            // The mask cuts drawing as well as clicks, so a shown child missing from the region
            // would lose the part that stands out.
            c->setMask(region);
        }
    }
}

// Receives the events of the host and the areas and, after listenToKeys(), those of the whole
// application. True stops an event; all geometry events are passed on.
bool AppToolbars::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _host && type == QEvent::Resize) {
        // Before the host's layout places the areas for the new size.
        const double scale = scaleFor(static_cast<QResizeEvent*>(event)->size());
        // Many resizes keep the scale, such as widening a window that is limited by its height,
        // and then fonts and sizes need no work.
        if (scale != _scale) {
            _scale = scale;
            applyScale();
        }
    }
    if ((watched == _topToolbar || watched == _bottomToolbar || watched == _host)
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide
            || type == QEvent::LayoutRequest)) {
        // The filter runs before the widget handles the event, so on a resize of the host the
        // areas may still have their old geometry. Their own Move and Resize events then bring the
        // rows to the final place.
        placeContainers();
        return false;
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType()) {
        // Only the window's copy of a key event: the widget copies that follow would count
        // the same press again.
        auto* key = static_cast<QKeyEvent*>(event);
        const Key k = keyFor(key->key());
        if (k == Key::None)
            return false;
        // Without a key window set, every window counts as the application's. Home is taken from
        // any window, the other keys only from that one.
        const bool appWindow = !_keyWindow || _keyWindow->windowHandle() == watched;
        if (k != Key::Home && !appWindow)
            return false;
        // A release triggers nothing, but that of Back is swallowed like its press, so that nobody
        // receives half of a Back.
        if (type == QEvent::KeyRelease)
            return k == Key::Back;
        // A key held down acts once; the repeats of Back are swallowed and those of other keys
        // passed on.
        if (key->isAutoRepeat())
            return k == Key::Back;
        bool prevent = false;
        ErrorBoundary::run(QStringLiteral("AppToolbars:handleKeys"), [&] { prevent = handleKey(k); });
        // Back is stopped here whatever the handler answered, even if it did not get as far as an
        // answer.
        return prevent || k == Key::Back;
    }
    return false;
}

void AppToolbars::listenToKeys()
{
    // A second call changes nothing. Before the application object exists the flag stays false, so
    // the call can be made again later.
    if (_listeningToKeys || !qApp)
        return;
    qApp->installEventFilter(this);
    _listeningToKeys = true;
}

AppToolbars::Key AppToolbars::keyFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return Key::Back;
    case Qt::Key_Menu:
        return Key::Menu;
    case Qt::Key_Search:
    case Qt::Key_F1:
        return Key::Search;
    case Qt::Key_HomePage:
        return Key::Home;
    default:
        return Key::None;
    }
}

// --- the road of a press -----------------------------------------------------------------

void AppToolbars::toolbarEvent(const JRVSuiteToolbarEvent& event)
{
    // A change replaces the current state, while a press names its own state and does not depend
    // on the current one. Other types are ignored.
    if (event.type() == JRVSuiteToolbarEvent::CHANGE_TOOLBAR)
        changeToolbar(event);
    else if (event.type() == JRVSuiteToolbarEvent::PRESS_BUTTON)
        pressButton(event);
}

void AppToolbars::changeToolbar(const JRVSuiteToolbarEvent& event)
{
    if (const ViewToolbarSet* set = toolbarSet(event.toolbar()))
        showSet(set, activeScreen());
    // Recorded even when the state has no set. Clicks then find no element, while keys still reach
    // handleButtonPress() with the new state.
    _currentToolbar = event.toolbar();
}

void AppToolbars::showSet(const ViewToolbarSet* set, SuiteView* screen)
{
    set->showToolbars(screen);
    // A set without toolbars gives the screen the whole window.
    const bool bars = !set->toolbarIds().isEmpty();
    _topToolbar->setVisible(bars);
    _bottomToolbar->setVisible(bars);
    // Called directly because two sets that both have toolbars leave the areas visible, and no
    // Show or Hide event would then arrange the new rows.
    arrangeRows();
}

void AppToolbars::showArrivingToolbars(SuiteView* screen)
{
    // Without a screen, or without a set for its state, the present toolbars stay.
    const ViewToolbarSet* set = screen ? toolbarSet(screen->arrivingToolbarState()) : nullptr;
    if (!set)
        return;
    // Shown before the screen's first frame, so that it comes in with the room it keeps; it
    // becomes the current state only when the screen announces it.
    showSet(set, screen);
    // Carries out at once the layout change that showing or hiding the areas has asked for, so the
    // screen's room is right before it is drawn.
    if (QLayout* column = _host->layout())
        column->activate();
}

// A press without a click: the named state's set supplies the command, whether or not its rows are
// on display. Unlike onClick(), it does not refresh the toolbars afterwards.
void AppToolbars::pressButton(const JRVSuiteToolbarEvent& event)
{
    const ViewToolbarSet* set = toolbarSet(event.toolbar());
    if (!set)
        return;
    const ViewToolbarElement* element = set->findButtonByIdentity(event.button());
    if (!element)
        return;
    handleButtonPress(event.toolbar(), element->button(), element->command(), element->moreInfo());
}

void AppToolbars::onClick(QWidget* component)
{
    // Only buttons carry commands, so any other component that reports a click is dropped.
    if (!qobject_cast<QAbstractButton*>(component))
        return;
    if (!_currentToolbar)
        return;
    const ViewToolbarSet* set = toolbarSet(_currentToolbar);
    if (!set)
        return;
    const ViewToolbarElement* element = set->findButtonById(component->objectName());
    if (!element)
        return;
    const JRVSuiteButtonIdentity* button = element->button();
    const JRVSuiteCommandIdentity* command = element->command();
    // False means that the screen refused, that there is no controller or that the controller said
    // no; in each case the toolbars stay untouched.
    if (!handleButtonPress(set->state(), button, command, element->moreInfo()))
        return;
    // A press that changed the screen has only scheduled the change: the screen asked now
    // is still the one that took the press, and the new one announces its own set later.
    // Only refresh while no newer announcement has replaced the set.
    if (_currentToolbar != set->state())
        return;
    // Nor while the press has started a change of screen: the leaving screen already reads the
    // study's next place (none past the last note) and would blank its title and buttons as it
    // goes; the arriving screen brings its own set.
    if (!(_navigator && _navigator->isChanging())) {
        // The press may have changed what the screen offers without a new announcement, so the
        // same set is shown again. Its shown buttons or captions may then differ, hence the new
        // arrangement.
        set->showToolbars(activeScreen());
        arrangeRows();
    }
    // handleButtonPress() has already zeroed the counters before submitting. This does so once
    // more after the refresh, and only if the set is still current.
    if ((set->state() == TS::SA_QUESTION || set->state() == TS::SA_ANSWER) && command == C::CLOSE)
        resetPileCounters();
}

// Keys take the same way as buttons but are not looked up in the set, so a command can be asked
// for even where no such button is shown; the screen decides. The result tells eventFilter()
// whether to stop the key.
bool AppToolbars::handleKey(Key key)
{
    switch (key) {
    case Key::Home:
        if (_exit)
            _exit();
        return false;
    case Key::Back:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::CLOSE, C::CLOSE);
        return true;
    case Key::Menu:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::SETUP, C::SETUP);
        return false;
    case Key::Search:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::HELP, C::HELP);
        return false;
    case Key::None:
        break;
    }
    return false;
}

void AppToolbars::resetPileCounters()
{
    // Only the texts are reset, as no count is kept here. An id that is not found or is not a
    // label is skipped.
    for (const char* id : {"lblBadPile", "lblGoodPile"})
        if (auto* l = qobject_cast<QLabel*>(component(QString::fromLatin1(id))))
            l->setText(QStringLiteral("0"));
}

bool AppToolbars::handleButtonPress(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button,
                                    const JRVSuiteCommandIdentity* command, const QVariant& moreInfo)
{
    if ((state == TS::SA_QUESTION || state == TS::SA_ANSWER) && command == C::CLOSE)
        resetPileCounters();
    SuiteView* screen = activeScreen();
    // Without an active screen nobody can refuse, and the command goes on with a null navigator.
    if (screen && !screen->isOKToProcess(state, button))
        return false;
    INavigator* navigator = screen ? screen->navigatorToUse(command, button) : nullptr;
    if (!_controller)
        return false;
    return _controller->submitInput(command, navigator, moreInfo);
}
