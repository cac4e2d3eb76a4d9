/*
 * Writes the body's horizontal speed, squared if asked, to the animator's float each frame.
 */
#include "kits/locomotion/mountable.h"

namespace vorrel {

void Mountable::OnFrame()
{
    const auto* body = Object().Get<Rigidbody>();
    if (!animator || speedParameter.empty() || !body)
        return;
    const float speed = Length(Horizontal(body->Velocity()));
    animator->SetFloat(speedParameter, squaresSpeed ? speed * speed : speed);
}

} // namespace vorrel
