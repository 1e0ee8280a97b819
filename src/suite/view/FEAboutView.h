#pragma once
#include "suite/view/AboutView.h"

class Artwork;

// The about screen of the build's app, with its about picture.
class FEAboutView : public AboutView {
    Q_OBJECT
public:
    explicit FEAboutView(IInputSink* data, QWidget* parent = nullptr);

private:
    Artwork* about;
};
