/*
 * Turns the rows of the animation table into driver objects. create walks the standard keys and
 * calls createDriver for each, which looks the row up by the key's name, reads its words into a
 * typed Motion and builds the class that fits the row's kind.
 */
#include "StandardAnimations.h"

#include "controller/StandardAnimationIdentity.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/NavigatorAnimation.h"

namespace StandardAnimations {

// One driver per key, of the kind and with the timing of the animation table. The row's names
// are read into the typed words here, once.
Animation* createDriver(const StandardAnimationIdentity* key, QObject* parent)
{
    // A null key and a key without a row both end as nullptr.
    const std::optional<AnimationTable::Effect> effect = key ? AnimationTable::find(key->name()) : std::nullopt;
    if (!effect)
        return nullptr;
    const AnimationVocabulary::Motion m = AnimationVocabulary::Motion::of(effect->kind, effect->direction,
                                                                          effect->variant);
    switch (effect->kind) {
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
    return nullptr;
}

QHash<const AnimationIdentity*, Animation*> create(QObject* parent)
{
    QHash<const AnimationIdentity*, Animation*> table;
    // A key without a driver is still entered, with a null value, so finding a key does not mean
    // that a driver exists.
    for (const StandardAnimationIdentity* key : StandardAnimationIdentity::all())
        table.insert(key, createDriver(key, parent));
    return table;
}

}
