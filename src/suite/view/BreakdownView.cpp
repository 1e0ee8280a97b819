#include "BreakdownView.h"

#include "AppError.h"
#include "Log.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/QuestionSetData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/ScreenButton.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <algorithm>

namespace {
const int CAPTION_SIZE = 26;
const QRgb CAPTION_COLOR = 0xFFFFFF;
}  // namespace

BreakdownView::BreakdownView(IInputSink* data, const JRVSuiteApplicationIdentity* app, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BREAKDOWN, parent), _app(app)
{
    setTitleKey(QStringLiteral("toolbar.breakdown"));
}

CommonModel* BreakdownView::model() const
{
    return CommonModel::modelFor(_app);
}

SkinnedButton* BreakdownView::countButton(const ButtonSkin* skin, const QString& name,
                                          const JRVSuiteQuestionStateIdentity* filter)
{
    SkinnedButton* button = ScreenButton::make(skin, name, QColor(CAPTION_COLOR), this);
    button->setEnabled(false);
    scaleCaption(button, 1);
    connect(button, &QAbstractButton::clicked, this, [this, filter] { filterTapped(filter); });
    return button;
}

void BreakdownView::scaleCaption(SkinnedButton* button, double scale)
{
    ScreenButton::scaleCaption(button, CAPTION_SIZE, scale);
}

void BreakdownView::onWillAppear()
{
    TitledView::onWillAppear();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(BACKGROUND));
    setPalette(pal);

    CommonModel* m = model();
    // Back from a study: it ends and a new session on the same chapters begins, as one step.
    // When that fails the error shows, nothing is counted and the next appearance tries again.
    if (m->sessionQuestionCount() > 0) {
        try {
            m->restartSession();
        } catch (const std::exception& error) {
            // A write of the app's step failed: the controller tells that the step was not
            // saved, with its cause, and goes back to the last save. One alert for one fault.
            if (!UserDB::it().stepWriteFailed())
                throw;
            const auto* appError = dynamic_cast<const AppError*>(&error);
            const QString why = appError ? QStringLiteral("[%1] %2").arg(appError->context(), appError->logText())
                                         : QString::fromUtf8(error.what());
            Log::it().warning(location("onWillAppear"), QStringLiteral("No new session: ") + why);
            return;
        }
    }
    const ChapterSetData chapters = ChapterSetData::fetch(AppModel::it().sessionId());
    showCounts(QuestionSetData::getStateTotals(chapters));
}

void BreakdownView::onHasRotated()
{
    _scale = std::min(width(), height()) / double(STANDARD_MIN_WIDTH);
    arrange(_scale);
}

void BreakdownView::filterTapped(const JRVSuiteQuestionStateIdentity* filter)
{
    handleTap("filterTapped", [&] {
        // A set that cannot be built ends the tap: nothing is submitted and the screen stays.
        model()->beginStudy(filter);
        submit(JRVSuiteCommandIdentity::NEXT);
    });
}
