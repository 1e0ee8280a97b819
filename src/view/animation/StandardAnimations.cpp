#include "StandardAnimations.h"

#include "controller/DirectionIdentity.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/TideIdentity.h"
#include "view/animation/NavigatorAnimation.h"

namespace StandardAnimations {

QHash<const AnimationIdentity*, Animation*> create(QObject* parent)
{
    using A = StandardAnimationIdentity;
    using D = DirectionIdentity;
    const QString card = QStringLiteral("card");
    const QString cover = QStringLiteral("cover");
    const QString uncover = QStringLiteral("uncover");
    const QString push = QStringLiteral("push");
    QHash<const AnimationIdentity*, Animation*> table;
    table.insert(A::NONE, new SansAnimation(0, parent));
    table.insert(A::FADE, new FadeAnimation(500, parent));
    table.insert(A::FLIP_LEFT, new FlipAnimation(1000, D::LEFT, card, parent));
    table.insert(A::FLIP_RIGHT, new FlipAnimation(1000, D::RIGHT, card, parent));
    table.insert(A::SLIDE_IN_LEFT, new SlideAnimation(300, D::RIGHT, cover, parent));
    table.insert(A::SLIDE_IN_RIGHT, new SlideAnimation(300, D::LEFT, cover, parent));
    table.insert(A::SLIDE_OUT_LEFT, new SlideAnimation(300, D::LEFT, push, parent));
    table.insert(A::SLIDE_OUT_RIGHT, new SlideAnimation(300, D::RIGHT, push, parent));
    table.insert(A::SLIDE_OUT_TOP_RIGHT, new SlideAnimation(500, D::UP_RIGHT, uncover, parent));
    table.insert(A::SLIDE_OUT_TOP_LEFT, new SlideAnimation(500, D::UP_LEFT, uncover, parent));
    table.insert(A::SLIDE_IN_BOTTOM, new SlideAnimation(500, D::UP, cover, parent));
    table.insert(A::SLIDE_IN_TOP, new SlideAnimation(500, D::DOWN, cover, parent));
    table.insert(A::PAGE_FORWARD, new PageAnimation(500, D::LEFT, TideIdentity::OUT, parent));
    table.insert(A::PAGE_BACKWARD, new PageAnimation(500, D::LEFT, TideIdentity::IN, parent));
    return table;
}

}
