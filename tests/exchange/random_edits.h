// What a user might do to a document, each with the statuses that the dialogs and commands set.
#pragma once

#include "exchange/dice.h"
#include "model/erdmodell.h"

namespace velk::test {

// Adds, changes, selects or reorders something. Only a host's answer runs in between.
void EditAtRandom(erdmodell& document, Dice& dice);

// Frees something, which is never done from inside a question or an event.
void DeleteAtRandom(erdmodell& document, Dice& dice);

// Lays the diagram out at some zoom, and asks what painting and the pointer would ask.
void LayOutAtRandom(erdmodell& document, Dice& dice);

}  // namespace velk::test
