#pragma once

#include "sdk/service.h"

/// How a local service answers from the frame loop, as if the answer had come from afar.
namespace Sdk::Answers {

/// Runs `answer` in a later frame, once `delaySeconds` of real time have passed, unless its owner has gone by then.
/// Answers that fall due together run in the order of posting. One that is posted by another always waits for the
/// next frame, so a service keeps two dependent answers apart by posting the second from the first. An exception
/// that leaves an answer is logged.
void Post(Action answer, float delaySeconds = 0);

}  // namespace Sdk::Answers
