/*
 * Builds the rows, buttons and labels of the toolbars, joins them into toolbars and groups these
 * into one set for each state. defineToolbars() makes a hidden row first, then its components,
 * because each component is put into the row's layout as it is made; the order of making is
 * therefore the order on screen. The make functions also record widgets, rows and design widths in
 * shared members, and the scaling and placing steps run after the last of them.
 * defineToolbarSets() names toolbars by identity alone and touches no widget.
 */
#include "AppToolbars.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/toolbar/ToolbarTitle.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <utility>

// The catalogue: every component of the toolbars, every toolbar with its elements (what
// each button submits), and the set of toolbars of each toolbar state.

QWidget* AppToolbars::makeContainer(const QString& id, bool top, bool labelsOnly)
{
    auto* c = new QWidget(_host);
    c->setObjectName(id);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(ROW_MARGIN, 0, ROW_MARGIN, 0);
    row->setSpacing(ROW_SPACING);
    // Rows of labels only never take a tap: the row lying over another would swallow it.
    if (labelsOnly)
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, so that showing the host does not show every row at once.
    c->hide();
    (top ? _topContainers : _bottomContainers).append(c);
    // Rows, buttons and labels share this one table, so an id may be used only once across all
    // toolbars; hence separate names such as "btnHelpClose" and "btnAboutClose" for buttons that
    // look and act alike.
    _components.insert(id, c);
    return c;
}

// A width above 0 is recorded as a fixed design width and the button gets no stretch. With 0 the
// button takes a share of the row, and BUTTON_MAX_WIDTH is recorded with false in place of a fixed
// width.
QWidget* AppToolbars::makeButton(const QString& id, QWidget* container, int width, const ButtonSkin* skin)
{
    auto* b = new SkinnedButton(container);
    b->setSkin(skin);
    b->setObjectName(id);
    // A click on the toolbar leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    if (width > 0) {
        _designWidths.insert(b, {width, true});
        container->layout()->addWidget(b);
    } else {
        // The row's room is shared out by shareRows().
        _designWidths.insert(b, {BUTTON_MAX_WIDTH, false});
        // Ignored makes the layout disregard the width of the caption, so a long text does not
        // gain its button more room than its neighbours have.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The cast is needed for the stretch factor, which the addWidget() of the QLayout base
        // does not take.
        static_cast<QHBoxLayout*>(container->layout())->addWidget(b, 1);
    }
    _components.insert(id, b);
    return b;
}

QWidget* AppToolbars::makeLabel(const QString& id, QWidget* container, LabelKind kind)
{
    QLabel* l = kind == LabelKind::Title ? new ToolbarTitle(container) : new QLabel(container);
    l->setObjectName(id);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(TOOLBAR_LABEL_COLOR));
    l->setPalette(pal);
    // A counter keeps a fixed width, so its row does not shift as the number grows. Other labels
    // ignore their text width, so that a long title cannot force the row wider.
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
    static_cast<QHBoxLayout*>(container->layout())->addStretch(1);
}

// Registers the toolbar with the base class and also collects its elements in _elements, one flat
// list over all toolbars in order of definition. A call straight to the base version would leave
// the elements out of that list.
void AppToolbars::defineToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                                const QList<ViewToolbarElement>& elements, bool top)
{
    ViewToolbarSet::defineToolbar(identity, container, elements, top);
    _elements.append(elements);
}

void AppToolbars::defineToolbars()
{
    // The lambda holds a bare this pointer, so the listener must not be called once this object is
    // gone.
    ViewToolbarSet::setListener([this](QWidget* component) { onClick(component); });

    auto bottomRow = [this](const QString& id) { return makeContainer(id, false, false); };
    using E = ViewToolbarElement;
    // The answer rows of the cards: a button for each letter between two stretches, named
    // "btnMC_A" and so on, each submitting Next with its letter.
    auto choiceRow = [&](const JRVSuiteToolbarIdentity* toolbar, const QString& app) {
        QWidget* row = bottomRow(app + QStringLiteral("_questionBottomToolbar"));
        // This stretch and the one after the buttons take equal parts of the spare room, which
        // centres the fixed-width buttons.
        addStretch(row);
        QList<E> choices;
        for (const auto& [choice, button] : {std::pair{Letter::A, B::CHOICE_A}, std::pair{Letter::B, B::CHOICE_B},
                                             std::pair{Letter::C, B::CHOICE_C}, std::pair{Letter::D, B::CHOICE_D}}) {
            // For example "FE" with the letter B gives "btnFE_B". The two-argument arg() fills
            // both places in one pass, so a percent sign in the first text could not be taken for
            // a place.
            QWidget* b = makeButton(QStringLiteral("btn%1_%2").arg(app, choice->name()), row, ANSWER_BUTTON_WIDTH);
            // The four buttons submit the same command; the letter in the QVariant is what tells
            // the answers apart.
            choices.append(E(b, button, C::NEXT, false, QVariant::fromValue(choice)));
        }
        addStretch(row);
        defineToolbar(toolbar, row, choices);
    };

    // Top area.
    QWidget* c = makeContainer(QStringLiteral("labelOnlyTopToolbar"), true, true);
    defineToolbar(T::LABEL_ONLY_TOP, c, {E(makeLabel(QStringLiteral("topLabel"), c, LabelKind::Title))}, true);

    c = makeContainer(QStringLiteral("SA_topPileCounters"), true, true);
    QWidget* bad = makeLabel(QStringLiteral("lblBadPile"), c, LabelKind::Counter);
    // The single stretch pushes the two counters to opposite ends of the row. It has to be added
    // between them, so the labels are made in separate statements, not inside the element list.
    addStretch(c);
    QWidget* good = makeLabel(QStringLiteral("lblGoodPile"), c, LabelKind::Counter);
    defineToolbar(T::COUNTERS_TOP, c, {E(bad), E(good)}, true);

    c = makeContainer(QStringLiteral("MC_topButtons"), true, false);
    QWidget* setup = makeButton(QStringLiteral("btnTopSetup"), c, TOP_BUTTON_WIDTH);
    // Setup stays at the left end; Close and Submit, added after the stretch, go to the right end.
    addStretch(c);
    QWidget* close = makeButton(QStringLiteral("btnTopClose"), c, TOP_BUTTON_WIDTH);
    QWidget* submit = makeButton(QStringLiteral("btnTopSubmit"), c, TOP_BUTTON_WIDTH);
    // Close and Submit both submit C::CLOSE. Code that must tell them apart has to look at the
    // button identity, not at the command.
    defineToolbar(
        T::MC_BUTTONS_TOP, c,
        {E(setup, B::SETUP, C::SETUP, true), E(close, B::CLOSE, C::CLOSE, true), E(submit, B::SUBMIT, C::CLOSE, true)},
        true);

    // Bottom area.
    c = bottomRow(QStringLiteral("splashBottomToolbar"));
    // The makeButton() calls inside the braces also fill the row. C++ evaluates a braced list from
    // left to right, so the written order is the order on screen; as ordinary function arguments
    // the calls could run in any order.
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
    // Apply has no command of its own: it submits C::CLOSE like the close buttons of the other
    // rows.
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
    // Flip goes forward here with C::NEXT, while the same B::FLIP on the answer row goes back with
    // C::PREV. The button identity alone does not give the direction.
    defineToolbar(T::SA_QUESTION_BOTTOM, c,
                  {E(makeButton(QStringLiteral("SA_btnPrev"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnSAQuestionClose"), c), B::CLOSE, C::CLOSE),
                   E(makeButton(QStringLiteral("btnSAQuestionSetup"), c), B::SETUP, C::SETUP),
                   E(makeButton(QStringLiteral("btnSAQuestionFlip"), c), B::FLIP, C::NEXT)});

    c = bottomRow(QStringLiteral("SA_answerBottomToolbar"));
    // The 0 passed for the last two buttons only fills the width place so that a skin can follow;
    // they share the row like the three before them.
    defineToolbar(
        T::SA_ANSWER_BOTTOM, c,
        {E(makeButton(QStringLiteral("btnSAAnswerFlip"), c), B::FLIP, C::PREV),
         E(makeButton(QStringLiteral("btnSAAnswerClose"), c), B::CLOSE, C::CLOSE),
         E(makeButton(QStringLiteral("btnSAAnswerSetup"), c), B::SETUP, C::SETUP),
         E(makeButton(QStringLiteral("btnSAAnswerBad"), c, 0, RedXButtonSkin::instance()), B::RED_X, C::BAD_PILE),
         E(makeButton(QStringLiteral("btnSAAnswerGood"), c, 0, CheckmarkButtonSkin::instance()), B::CHECKMARK,
           C::GOOD_PILE)});

    choiceRow(T::MC_QUESTION_BOTTOM, QStringLiteral("MC"));

    c = bottomRow(QStringLiteral("MC_answerBottomToolbar"));
    QWidget* incorrect = makeLabel(QStringLiteral("lblIncorrectCounter"), c, LabelKind::Counter);
    QWidget* next = makeButton(QStringLiteral("btnMCNext"), c);
    QWidget* correct = makeLabel(QStringLiteral("lblCorrectCounter"), c, LabelKind::Counter);
    // The counters are elements without a button identity or command. Both have a fixed width, so
    // the Next button between them takes the remaining room.
    defineToolbar(T::MC_ANSWER_BOTTOM, c, {E(incorrect), E(next, B::NEXT, C::NEXT), E(correct)});

    c = bottomRow(QStringLiteral("MC_answerReviewBottomToolbar"));
    defineToolbar(T::MC_ANSWER_BOTTOM_REVIEW, c,
                  {E(makeButton(QStringLiteral("btnMCReviewPrevious"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnMCReviewNext"), c), B::NEXT, C::NEXT)});

    choiceRow(T::FE_QUESTION_BOTTOM, QStringLiteral("FE"));

    c = bottomRow(QStringLiteral("FE_answerBottomToolbar"));
    defineToolbar(T::FE_ANSWER_BOTTOM, c, {E(makeButton(QStringLiteral("btnFENext"), c), B::NEXT, C::NEXT)});

    c = bottomRow(QStringLiteral("FE_answerReviewBottomToolbar"));
    defineToolbar(T::FE_ANSWER_BOTTOM_REVIEW, c,
                  {E(makeButton(QStringLiteral("btnFEReviewPrevious"), c), B::PREVIOUS, C::PREV),
                   E(makeButton(QStringLiteral("btnFEReviewNext"), c), B::NEXT, C::NEXT)});

    // A new row or component belongs above these two calls, so that it is already in the container
    // lists and design widths when they run.
    applyScale();
    placeContainers();
}

void AppToolbars::defineToolbarSets()
{
    // The blank state gets an empty set, so toolbarSet() gives a set without toolbars for it and
    // not null.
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
    // The card states show two top rows together: the title and, for SA, the counters.
    createToolbarSet(TS::SA_QUESTION, {T::LABEL_ONLY_TOP, T::SA_QUESTION_BOTTOM, T::COUNTERS_TOP});
    createToolbarSet(TS::SA_ANSWER, {T::LABEL_ONLY_TOP, T::SA_ANSWER_BOTTOM, T::COUNTERS_TOP});
    // Here the title shares the top area with a row of buttons, so the title row has to stay a
    // labels-only row for taps to reach them.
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
    // Defining a state again deletes its earlier set, so pointers to that set gained before become
    // invalid. For a new state the value is null, and deleting null does nothing.
    delete _toolbarState.value(state, nullptr);
    _toolbarState.insert(state, set);
    return set;
}

const ViewToolbarSet* AppToolbars::toolbarSet(const JRVSuiteToolbarStateIdentity* state) const
{
    // Null for a state that has no set. The set still belongs to the table, so the caller must not
    // delete it.
    return _toolbarState.value(state, nullptr);
}
