#pragma once
#include "suite/view/AboutView.h"

class Artwork;

// The about screen of the build's app, with its about picture.
class RNAboutView : public AboutView {
    Q_OBJECT
public:
    explicit RNAboutView(IInputSink* data, QWidget* parent = nullptr);

private:
    Artwork* about;
};
