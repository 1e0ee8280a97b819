#pragma once
#include "suite/view/TitledView.h"

class ArtworkButton;
struct JRVSuiteStudyApp;

// The suite's app-selection screen: one tile per study app in a 2 x 2 grid (review notes
// and flash cards above, multiple choice and final exam below), in a portrait and a
// landscape copy. A tap on a tile starts a new session of its app (the final exam also
// builds its exam) and sends the app's start command; a tile is dimmed while held.
class SuiteAppView : public TitledView {
    Q_OBJECT
public:
    // The share of the reference area each tile takes, by the largest size that fits it.
    static constexpr double TILE_FACTOR = 0.45;

    explicit SuiteAppView(IInputSink* data, QWidget* parent = nullptr);

    void btnNalve_clickHandler();
    void btnBresk_clickHandler();
    void btnOsket_clickHandler();
    void btnTemric_clickHandler();

    QWidget* referenceArea() const { return reference; }
    QWidget* referenceAreaHoriz() const { return referenceHoriz; }
    // The portrait tiles and the landscape tiles, each in the order RN, FC, MC, FE.
    QList<ArtworkButton*> portraitTiles() const;
    QList<ArtworkButton*> landscapeTiles() const;

protected:
    void layoutComponents() override;
    void onWillDisappear() override;

private:
    ArtworkButton* tile(const QString& picture, void (SuiteAppView::*handler)());
    void startApp(const char* handler, const JRVSuiteStudyApp& app);

    QWidget* reference;
    QWidget* referenceHoriz;
    ArtworkButton* nalve;
    ArtworkButton* breskApp;
    ArtworkButton* osket;
    ArtworkButton* temric;
    ArtworkButton* nalveHoriz;
    ArtworkButton* breskHoriz;
    ArtworkButton* osketHoriz;
    ArtworkButton* temricHoriz;
};
