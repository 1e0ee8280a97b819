#include "StandardAnimations.h"

#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/TideIdentity.h"
#include "view/animation/NavigatorAnimation.h"

namespace StandardAnimations {

Animation* createDriver(const StandardAnimationIdentity* key, QObject* parent)
{
    using A = StandardAnimationIdentity;
    using D = DirectionIdentity;
    const QString card = QStringLiteral("card");
    const QString cover = QStringLiteral("cover");
    const QString uncover = QStringLiteral("uncover");
    const QString push = QStringLiteral("push");
    if (key == A::NONE)
        return new SansAnimation(0, parent);
    if (key == A::FADE)
        return new FadeAnimation(500, parent);
    if (key == A::FLIP_LEFT)
        return new FlipAnimation(1000, D::LEFT, card, parent);
    if (key == A::FLIP_RIGHT)
        return new FlipAnimation(1000, D::RIGHT, card, parent);
    if (key == A::SLIDE_IN_LEFT)
        return new SlideAnimation(300, D::RIGHT, cover, parent);
    if (key == A::SLIDE_IN_RIGHT)
        return new SlideAnimation(300, D::LEFT, cover, parent);
    if (key == A::SLIDE_OUT_LEFT)
        return new SlideAnimation(300, D::LEFT, push, parent);
    if (key == A::SLIDE_OUT_RIGHT)
        return new SlideAnimation(300, D::RIGHT, push, parent);
    if (key == A::SLIDE_OUT_TOP_RIGHT)
        return new SlideAnimation(500, D::UP_RIGHT, uncover, parent);
    if (key == A::SLIDE_OUT_TOP_LEFT)
        return new SlideAnimation(500, D::UP_LEFT, uncover, parent);
    if (key == A::SLIDE_IN_BOTTOM)
        return new SlideAnimation(500, D::UP, cover, parent);
    if (key == A::SLIDE_IN_TOP)
        return new SlideAnimation(500, D::DOWN, cover, parent);
    if (key == A::PAGE_FORWARD)
        return new PageAnimation(500, D::LEFT, TideIdentity::OUT, parent);
    if (key == A::PAGE_BACKWARD)
        return new PageAnimation(500, D::LEFT, TideIdentity::IN, parent);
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
