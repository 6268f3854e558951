// Which family builds each of the 48 exercises, and with which variant values. Everything else
// about an exercise (captions, start event, where the completion check sits, Azzera and the
// clock, menu captions) stands in its ExerciseCatalogue row in core.
#pragma once

#include "core/app.h"
#include "core/screenid.h"
#include "exercises/frame/exercisescreen.h"

#include <functional>
#include <memory>

namespace contalino {

using MakeExercise = std::function<std::unique_ptr<ExerciseScreen>(App&, ScreenId)>;

// The maker of an exercise screen.
const MakeExercise& exerciseMaker(ScreenId id);

}  // namespace contalino
