#include "StandardAnimations.h"

#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/TideIdentity.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/NavigatorAnimation.h"

namespace {
template <typename T>
const T* byName(const QList<const T*>& all, const QString& name)
{
    for (const T* identity : all)
        if (identity->name() == name)
            return identity;
    return nullptr;
}
}  // namespace

namespace StandardAnimations {

// One driver per key, of the kind and with the timing of the animation table.
Animation* createDriver(const StandardAnimationIdentity* key, QObject* parent)
{
    const std::optional<AnimationTable::Effect> effect = key ? AnimationTable::find(key->name()) : std::nullopt;
    if (!effect)
        return nullptr;
    const DirectionIdentity* direction = byName(DirectionIdentity::all(), effect->direction);
    switch (effect->kind) {
    case AnimationTable::Kind::Sans:
        return new SansAnimation(effect->duration, parent);
    case AnimationTable::Kind::Fade:
        return new FadeAnimation(effect->duration, parent);
    case AnimationTable::Kind::Flip:
        return new FlipAnimation(effect->duration, direction, effect->variant, parent);
    case AnimationTable::Kind::Slide:
        return new SlideAnimation(effect->duration, direction, effect->variant, parent);
    case AnimationTable::Kind::Page:
        return new PageAnimation(effect->duration, direction, byName(TideIdentity::all(), effect->variant), parent);
    }
    return nullptr;
}

QHash<const AnimationIdentity*, Animation*> create(QObject* parent)
{
    QHash<const AnimationIdentity*, Animation*> table;
    for (const StandardAnimationIdentity* key : StandardAnimationIdentity::all())
        table.insert(key, createDriver(key, parent));
    return table;
}

}
