/*
 * Builds animation drivers from the animation table: the kind in a key's row picks the class, and
 * the row's duration and motion fill its constructor.
 */
#include "StandardAnimations.h"

#include "controller/StandardAnimationIdentity.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/NavigatorAnimation.h"

namespace StandardAnimations {

// One driver per key, of the kind and with the timing and motion of the animation table.
Animation* createDriver(const StandardAnimationIdentity* key, QObject* parent)
{
    const AnimationTable::Effect* effect = AnimationTable::find(key);
    if (!effect)
        return nullptr;
    const AnimationVocabulary::Motion& m = effect->motion;
    switch (m.kind) {
    case AnimationTable::Kind::Sans:
        return new SansAnimation(effect->duration, parent);
    case AnimationTable::Kind::Fade:
        return new FadeAnimation(effect->duration, parent);
    case AnimationTable::Kind::Flip:
        return new FlipAnimation(effect->duration, m.direction, m.flipMode, parent);
    case AnimationTable::Kind::Slide:
        return new SlideAnimation(effect->duration, m.direction, m.slideMode, parent);
    case AnimationTable::Kind::Page:
        return new PageAnimation(effect->duration, m.direction, m.tide, parent);
    }
    // Reached only by a kind that none of the cases handles; the caller gets null, just as for a
    // key without a row.
    return nullptr;
}

// The hash holds plain pointers and compares keys by address. Without a parent, nothing here
// deletes the drivers.
QHash<const AnimationIdentity*, Animation*> create(QObject* parent)
{
    QHash<const AnimationIdentity*, Animation*> table;
    // A key without a driver is still inserted, with a null value, so finding a key does not prove
    // it has a driver.
    for (const StandardAnimationIdentity* key : StandardAnimationIdentity::all())
        table.insert(key, createDriver(key, parent));
    return table;
}

}
