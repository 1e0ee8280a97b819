/*
 * Builds two sets of four tiles, one per screen shape, and two invisible reference boxes sized
 * from the first tile of each set. layoutComponents() gives each of the two aspects a box and its
 * set, so one grid rule serves both. A tap runs the tile's handler, which picks the study app;
 * startApp() then starts the session and submits the start command inside handleTap(), so a tap
 * that is refused, or whose session fails to start, sends no command.
 */
#include "SuiteAppView.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/ScaleModeIdentity.h"
#include "view/UILayout.h"
#include "view/ViewAspect.h"
#include "view/skin/ArtworkButton.h"

namespace {
// An invisible box with the proportions of a 2 x 2 grid of tiles of the given size, so that
// each tile fills its quarter but for the margin the factor leaves.
QWidget* referenceBox(QWidget* parent, const QSizeF& tileSize)
{
    // Twice the tile's width and height: a 100 x 200 tile gives a 200 x 400 box, so a quarter is
    // again 100 x 200.
    auto* box = new QWidget(parent);
    // The box is created after the tiles and so stacks above them; without this it would take
    // their taps.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    UILayout::setExactGeometry(box, QRectF(QPointF(0, 0), tileSize * 2));
    return box;
}

QSizeF naturalSize(const QWidget* w)
{
    return UILayout::exactGeometry(w).size();
}
}  // namespace

SuiteAppView::SuiteAppView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::APP_SELECT, parent)
{
    setTitleKey(QStringLiteral("toolbar.suiteAppSelect"));
    setKeepsClearOfToolbars(true);
    nalve = tile(QStringLiteral("Suite/Breakdown/NalveVertLg"), &SuiteAppView::btnNalve_clickHandler);
    breskApp = tile(QStringLiteral("Suite/Breakdown/BreskVertLg"), &SuiteAppView::btnBresk_clickHandler);
    osket = tile(QStringLiteral("Suite/Breakdown/OsketVertLg"), &SuiteAppView::btnOsket_clickHandler);
    temric = tile(QStringLiteral("Suite/Breakdown/TemricVertLg"), &SuiteAppView::btnTemric_clickHandler);
    nalveHoriz = tile(QStringLiteral("Suite/Breakdown/NalveHorizLg"), &SuiteAppView::btnNalve_clickHandler);
    breskHoriz = tile(QStringLiteral("Suite/Breakdown/BreskHorizLg"), &SuiteAppView::btnBresk_clickHandler);
    osketHoriz = tile(QStringLiteral("Suite/Breakdown/OsketHorizLg"), &SuiteAppView::btnOsket_clickHandler);
    temricHoriz = tile(QStringLiteral("Suite/Breakdown/TemricHorizLg"), &SuiteAppView::btnTemric_clickHandler);
    // The tiles must exist by now, because their geometry gives the boxes their size.
    reference = referenceBox(this, naturalSize(nalve));
    referenceHoriz = referenceBox(this, naturalSize(nalveHoriz));
}

ArtworkButton* SuiteAppView::tile(const QString& picture, void (SuiteAppView::*handler)())
{
    auto* b = new ArtworkButton(picture, this);
    // The last part of the path names the tile: "Suite/Breakdown/NalveVertLg" gives "NalveVertLg".
    b->setObjectName(picture.section(QLatin1Char('/'), -1));
    connect(b, &ArtworkButton::clicked, this, handler);
    return b;
}

QList<ArtworkButton*> SuiteAppView::portraitTiles() const
{
    return {nalve, breskApp, osket, temric};
}

QList<ArtworkButton*> SuiteAppView::landscapeTiles() const
{
    return {nalveHoriz, breskHoriz, osketHoriz, temricHoriz};
}

void SuiteAppView::layoutComponents()
{
    auto grid = [](QWidget* ref, const QList<ArtworkButton*>& tiles) {
        // Matched to the tiles by index: top left, top right, bottom left, bottom right. The tile
        // lists must keep that order and hold at most four tiles, or the index runs past the
        // array.
        static const LayoutAlignment quarters[] = {
            {0.25, 0.25, 0.5, 0.5}, {0.75, 0.25, 0.5, 0.5}, {0.25, 0.75, 0.5, 0.5}, {0.75, 0.75, 0.5, 0.5}};
        // The box is listed ahead of the tiles that are placed against it. With TILE_FACTOR at
        // 0.45, a 200 x 400 box gives 90 x 180 tiles in quarters of 100 x 200.
        QList<UILayout> list{UILayout(ref, Scale::FIT_INSIDE, LayoutAlignment{0.5, 0.5, 0.5, 0.5}, 1)};
        for (int i = 0; i < tiles.size(); ++i)
            list.append(UILayout(tiles[i], Scale::FIT_INSIDE, quarters[i], TILE_FACTOR, ref));
        return list;
    };
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList(grid(reference, portraitTiles()));
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList(grid(referenceHoriz, landscapeTiles()));
    _aspectsLayout = {portrait, landscape};
}

void SuiteAppView::onWillDisappear()
{
    // A tile still held when the screen starts to leave lets go and starts nothing.
    for (ArtworkButton* b : portraitTiles() + landscapeTiles())
        b->release();
}

void SuiteAppView::btnNalve_clickHandler()
{
    startApp("btnNalve_clickHandler", JRVSuiteStudyApp::reviewNotes());
}

void SuiteAppView::btnBresk_clickHandler()
{
    startApp("btnBresk_clickHandler", JRVSuiteStudyApp::flashCards());
}

void SuiteAppView::btnOsket_clickHandler()
{
    startApp("btnOsket_clickHandler", JRVSuiteStudyApp::multipleChoice());
}

void SuiteAppView::btnTemric_clickHandler()
{
    startApp("btnTemric_clickHandler", JRVSuiteStudyApp::finalExam());
}

void SuiteAppView::startApp(const char* handler, const JRVSuiteStudyApp& app)
{
    // A failure to start the session or to build the exam ends the tap here: it is shown,
    // nothing is submitted and the screen stays.
    handleTap(handler, [&] {
        app.startSession();
        submit(app.startCommand);
    });
}
