#include "AboutView.h"

#include "BuildSettings.h"
#include "IdentityAliases.h"
#include "Resource.h"
#include "controller/IScreenData.h"
#include "suite/Config.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/ScaleModeIdentity.h"
#include "view/UILayout.h"
#include "view/ViewAspect.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {
std::optional<AboutView::Descriptor> g_descriptor;

// The lines, centred under each other at the about font. Its natural size is the size the
// lines take wrapped at WRAP_WIDTH, with a margin all round; in a smaller box they are drawn
// smaller, all alike, so that no line is cut, and in a larger one at their own size in the
// middle of it.
class AboutLines : public QWidget {
public:
    static constexpr qreal WRAP_WIDTH = 260;
    static constexpr qreal LINE_GAP = 4;
    static constexpr qreal MARGIN = 12;

    explicit AboutLines(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = font();
        f.setPixelSize(AboutView::FONT_SIZE);
        setFont(f);
    }

    void setLines(const QStringList& lines)
    {
        _lines = lines;
        _heights.clear();
        const QFontMetricsF fm(font());
        qreal width = 0;
        qreal height = 0;
        for (const QString& line : _lines) {
            const QRectF box = fm.boundingRect(QRectF(0, 0, WRAP_WIDTH, 1e6), FLAGS, line);
            width = std::max(width, box.width());
            _heights.append(box.height());
            height += box.height();
        }
        height += LINE_GAP * std::max<qsizetype>(0, _lines.size() - 1);
        _text = QSizeF(std::min(std::ceil(width), WRAP_WIDTH), std::ceil(height));
        _natural = _text + QSizeF(2 * MARGIN, 2 * MARGIN);
        update();
    }
    QSizeF naturalSize() const { return _natural; }
    const QStringList& lines() const { return _lines; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (_natural.isEmpty())
            return;
        const qreal s = std::min({1.0, width() / _natural.width(), height() / _natural.height()});
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate((width() - _text.width() * s) / 2, (height() - _text.height() * s) / 2);
        p.scale(s, s);
        p.setPen(QColor(AboutView::TEXT_COLOR));
        qreal y = 0;
        for (qsizetype i = 0; i < _lines.size(); ++i) {
            p.drawText(QRectF(0, y, _text.width(), _heights[i]), FLAGS, _lines[i]);
            y += _heights[i] + LINE_GAP;
        }
    }

private:
    static constexpr int FLAGS = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QStringList _lines;
    QList<qreal> _heights;
    QSizeF _text;
    QSizeF _natural;
};

// An invisible box whose proportions frame the picture and the lines.
QWidget* referenceBox(QWidget* parent, const QSizeF& size)
{
    auto* box = new QWidget(parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    UILayout::setExactGeometry(box, QRectF(QPointF(0, 0), size));
    return box;
}
}  // namespace

AboutView::Descriptor AboutView::descriptor()
{
    if (g_descriptor)
        return *g_descriptor;
    return {BuildSettings::versionLabel(), BuildSettings::version()};
}

std::optional<AboutView::Descriptor> AboutView::replaceDescriptor(std::optional<Descriptor> descriptor)
{
    std::optional<Descriptor> old = g_descriptor;
    g_descriptor = std::move(descriptor);
    return old;
}

AboutView::AboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent), information(new AboutLines(this)),
      // Portrait: the picture over the lines with a little room between them; landscape:
      // side by side, wide enough that the lines at their fullest width clear the picture.
      reference(referenceBox(this, QSizeF(450, 560))), referenceHoriz(referenceBox(this, QSizeF(940, 470)))
{
    information->setObjectName(QStringLiteral("information"));
    setTitleKey(QStringLiteral("toolbar.about"), {productName()});
    setKeepsClearOfToolbars(true);
}

void AboutView::aboutComponent(QWidget* picture)
{
    _aboutComponent = picture;
    if (picture) {
        picture->setParent(this);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QStringList AboutView::lines() const
{
    return static_cast<const AboutLines*>(information)->lines();
}

void AboutView::onWillAppear()
{
    TitledView::onWillAppear();
    const Resource& r = Resource::it();
    const Descriptor d = descriptor();
    _aboutDevelopedBy = r.getLabel(Label::ABOUT_DEVELOPED_BY->name());
    _aboutCompanyName = r.getLabel(Label::ABOUT_COMPANY_NAME->name());
    _aboutCopyright = r.getLabel(Label::ABOUT_COPYRIGHT->name());
    _aboutBuild = r.getLabel(Label::ABOUT_BUILD->name(), {d.versionLabel, d.versionNumber});
    if (IScreenData* c = screenData())
        _backgroundColor = c->backgroundColor();

    auto* lines = static_cast<AboutLines*>(information);
    lines->setLines({_aboutDevelopedBy, _aboutCompanyName, _aboutCopyright, _aboutBuild});
    // The lines' box starts again from their own size, so that the fit keeps their shape.
    UILayout::setExactGeometry(information, QRectF(QPointF(0, 0), lines->naturalSize()));
    if (!_aspectsLayout.isEmpty())
        ViewAspect::apply(_aspectsLayout, contentRoom().width(), contentRoom().height());
}

void AboutView::layoutComponents()
{
    auto rows = [this](QWidget* ref, const LayoutAlignment& info, const LayoutAlignment& about) {
        QList<UILayout> list{UILayout(ref, Scale::FIT_INSIDE, refAlignment, 1),
                             UILayout(information, Scale::FIT_INSIDE, info, CONTENT_FACTOR, ref)};
        if (_aboutComponent)
            list.append(UILayout(_aboutComponent, Scale::FIT_INSIDE, about, CONTENT_FACTOR, ref));
        return list;
    };
    ViewAspect portrait(0, 1);
    portrait.setUiLayoutList(rows(reference, informationVertAlignment, aboutVertAlignment));
    ViewAspect landscape(1, 6);
    landscape.setUiLayoutList(rows(referenceHoriz, informationHorizAlignment, aboutHorizAlignment));
    _aspectsLayout = {portrait, landscape};
}
