#pragma once
#include "suite/view/TitledView.h"
#include "view/LayoutAlignment.h"

#include <QRgb>
#include <QStringList>
#include <optional>

// The about screen: the developer, the company, the rights notice and the build with its
// version, beside the app's about picture, on the edition's colour. In portrait the picture
// stands above the lines, in landscape (a square screen included) left of them. Never shown
// by itself: each build shows one variant, which hands in its picture.
class AboutView : public TitledView {
    Q_OBJECT
public:
    static constexpr int FONT_SIZE = 20;
    static constexpr QRgb TEXT_COLOR = 0xFFCC66;
    // The share of the reference box the lines and the picture each take at most.
    static constexpr double CONTENT_FACTOR = 0.7;

    // What the build says about its version; a missing value is empty.
    struct Descriptor {
        QString versionLabel;
        QString versionNumber;
    };
    static Descriptor descriptor();
    // Test hook: the descriptor every later appearance reads (none: the build's). Returns
    // the one it replaced.
    static std::optional<Descriptor> replaceDescriptor(std::optional<Descriptor> descriptor);

    explicit AboutView(IInputSink* data, QWidget* parent = nullptr);

    // The lines, top to bottom, as the last appearance read them.
    QStringList lines() const;
    QWidget* informationBlock() const { return information; }
    QWidget* aboutPicture() const { return _aboutComponent; }
    QWidget* referenceArea() const { return reference; }
    QWidget* referenceAreaHoriz() const { return referenceHoriz; }
    int backgroundColor() const { return _backgroundColor; }

protected:
    void onWillAppear() override;
    void layoutComponents() override;
    // The variant's picture; set before the layout is built.
    void aboutComponent(QWidget* picture);

    const LayoutAlignment refAlignment{0.5, 0.5, 0.5, 0.5};
    const LayoutAlignment informationVertAlignment{0.5, 1, 0.5, 1};
    const LayoutAlignment informationHorizAlignment{1, 0.5, 1, 0.5};
    const LayoutAlignment aboutVertAlignment{0.5, 0, 0.5, 0};
    const LayoutAlignment aboutHorizAlignment{0, 0.5, 0, 0.5};

private:
    QWidget* information;
    QWidget* reference;
    QWidget* referenceHoriz;
    QWidget* _aboutComponent = nullptr;
    int _backgroundColor = 0;
    QString _aboutDevelopedBy;
    QString _aboutCompanyName;
    QString _aboutCopyright;
    QString _aboutBuild;
};
