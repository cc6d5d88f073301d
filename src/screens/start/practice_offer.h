#pragma once

class MenuPoPup;

// Asks whether to leave out the rest of the practice levels, one-colour or multicolour. On a yes they are gone by the
// time that the screen below is activated again.
MenuPoPup* OfferToSkipPractice(bool multicolor);
