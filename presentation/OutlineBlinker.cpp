/*
 * Drives the outline width from a coroutine that OnEnable starts and StopOutline ends, with the
 * handle in blink_ linking the two.
 */
#include "presentation/OutlineBlinker.h"

#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"

void OutlineBlinker::OnEnable() {
  myOutline = GetComponent<kw::Outline>();
  blink_ = StartCoroutine(Blink());
}

kw::Coroutine OutlineBlinker::Blink() {
  for (;;) {
    for (float to : {10.0f, 0.0f}) {
      // Each leg starts from the width the last one reached, so a change of direction shows no
      // jump.
      const float from = currentOutlineWidth;
      targetOutlineWidth = to;
      elapsedTime = 0.0f;
      while (elapsedTime < 1.0f) {
        elapsedTime += kw::Time::deltaTime();
        currentOutlineWidth = kw::Mathf::Lerp(from, to, elapsedTime);
        if (myOutline) myOutline->outlineWidth = currentOutlineWidth;
        co_await kw::EndOfFrame{};
      }
    }
  }
}

void OutlineBlinker::StopOutline() {
  // The coroutine stops before the outline is destroyed, and both references are cleared, so a
  // second call finds nothing to do.
  if (blink_) StopCoroutine(blink_);
  blink_ = {};
  if (myOutline) world().Destroy(myOutline.Get());
  myOutline.Reset();
}
