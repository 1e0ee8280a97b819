/*
 * Draws SVG pictures compiled into the program as Qt resources. A widget holds just a picture
 * name; each paint or size query turns that name into one shared renderer, created on first use,
 * so a picture is parsed once however many widgets show it.
 */
#include "Artwork.h"

#include "Log.h"
#include "view/UILayout.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library: their resource must be pulled in by name.
static void initArtworkResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        Q_INIT_RESOURCE(assets);
    }
}

QString Artwork::resourcePath(const QString& name)
{
    return QStringLiteral(":/assets/") + name + QStringLiteral(".svg");
}

QSvgRenderer* Artwork::renderer(const QString& name)
{
    initArtworkResources();
    // Renderers stay here until the process ends, so callers must not delete them. A broken
    // picture is cached as well: its error is logged once per name, and callers get a renderer
    // that fails isValid() rather than null.
    static QHash<QString, QSvgRenderer*> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return it.value();
    auto* r = new QSvgRenderer(resourcePath(name));
    if (!r->isValid())
        Log::it().error(QStringLiteral("Artwork:renderer"), QStringLiteral("Missing or broken picture: ") + name);
    cache.insert(name, r);
    return r;
}

Artwork::Artwork(const QString& name, QWidget* parent) : QWidget(parent), _name(name)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const QSizeF natural = naturalSize();
    UILayout::setExactGeometry(this, QRectF(QPointF(0, 0), natural));
}

QSizeF Artwork::naturalSize() const
{
    QSvgRenderer* r = renderer(_name);
    return r->isValid() ? r->viewBoxF().size() : QSizeF();
}

bool Artwork::isValidArtwork() const
{
    return renderer(_name)->isValid();
}

void Artwork::paintEvent(QPaintEvent*)
{
    QSvgRenderer* r = renderer(_name);
    if (!r->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    r->render(&p, QRectF(rect()));
}
