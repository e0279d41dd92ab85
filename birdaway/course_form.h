#pragma once
// The eleven-field course form, drawn for the add and edit screens.
#include "birdaway/birdaway.h"

namespace birdaway {

// The add form's help lines, the last course number and the labels.
void ShowAddForm(Birdaway& program);
// The whole form with the buffer's values.
void ShowAwayCourse(Birdaway& program);

}  // namespace birdaway
