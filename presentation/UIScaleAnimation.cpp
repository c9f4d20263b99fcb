/*
 * Animates the scale with nested coroutines: OnEnable picks PopIn or Pulse, and these await
 * half-second step routines before going on. The steps share elapsedTime, currentScale and
 * targetScale, so two of them must not run at the same time.
 */
#include "presentation/UIScaleAnimation.h"

#include "engine_api/GameObject.h"
#include "engine_api/Time.h"

void UIScaleAnimation::OnEnable() {
  if (scaleType == ScaleType::scaleOnce)
    StartCoroutine(PopIn());
  else
    StartCoroutine(Pulse());
}

// Grows from nothing to s in half a second, one step per frame.
kw::Coroutine UIScaleAnimation::ScaleFromZero(float s) {
  elapsedTime = 0.0f;
  targetScale = kw::Vec3(s);
  transform().SetLocalScale(kw::Vec3(0.0f));
  while (elapsedTime < 0.5f) {
    // Doubling the time maps half a second to 0..1: with s = 1, a quarter second in gives a scale
    // of 0.5.
    currentScale = kw::Vec3(s * kw::Mathf::Clamp01(elapsedTime * 2.0f));
    transform().SetLocalScale(currentScale);
    elapsedTime += kw::Time::deltaTime();
    co_await kw::EndOfFrame{};
  }
  // Frames rarely land on exactly half a second, so the final scale is set outright.
  currentScale = targetScale;
  transform().SetLocalScale(targetScale);
  co_await kw::EndOfFrame{};
}

kw::Coroutine UIScaleAnimation::PopIn() {
  co_await StartCoroutine(ScaleFromZero(xyzUpScaleOnce));
  // An element that stays keeps its full size and remains switched on; stayTime matters only past
  // this point.
  if (isStayForever) co_return;
  co_await kw::WaitForSeconds{stayTime};
  co_await StartCoroutine(ScaleFromZero(0.0f));
  co_await kw::WaitForSeconds{1.0f};
  gameObject().SetActive(false);
}

kw::Coroutine UIScaleAnimation::StepTowards(float s) {
  elapsedTime = 0.0f;
  // Starting from the present scale joins the steps without a jump: going from 1.1 to 0.9, a
  // quarter second in gives 1.0.
  const kw::Vec3 from = transform().localScale();
  targetScale = kw::Vec3(s);
  while (elapsedTime < 0.5f) {
    currentScale = from + (targetScale - from) * kw::Mathf::Clamp01(elapsedTime * 2.0f);
    transform().SetLocalScale(currentScale);
    elapsedTime += kw::Time::deltaTime();
    co_await kw::EndOfFrame{};
  }
  currentScale = targetScale;
  transform().SetLocalScale(targetScale);
  co_await kw::EndOfFrame{};
}

// A pulse that keeps breathing: up, down, up, down... for as long as the element is shown.
kw::Coroutine UIScaleAnimation::Pulse() {
  bool up = true;
  for (;;) {
    // Awaiting the step keeps the directions in turn; a full breath is two steps, about a second.
    co_await StartCoroutine(StepTowards(up ? xyzUpScaleRep : xyzDownScaleRep));
    up = !up;
  }
}
