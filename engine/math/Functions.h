#pragma once

// The game's own transcendental functions. The standard library's differ by a unit in the last place between
// processors, and between builds of one library, so a scene, a sound or a hint would differ from phone to phone.
// These are written in plain double arithmetic, which every IEEE processor rounds alike when operations are not
// fused, and so give the same bits everywhere.
//
// The float forms of one argument are correctly rounded, the float nearest the exact value: each was tried on every
// float. hypot is correctly rounded by construction; atan2 and pow almost always, and the same everywhere all the same.
// Zeros, infinities and NaN give what C's standard library gives. The double forms are for the sound synthesiser's
// oscillators and lie within a unit or two in the last place.
//
// fmod, sqrt, floor and the like are exact by definition and stay those of the standard library.

namespace engine::maths {

float sin(float x);
float cos(float x);
float tan(float x);
float asin(float x);
float acos(float x);
float atan(float x);
float atan2(float y, float x);
float exp(float x);
float exp2(float x);
float log(float x);
float log2(float x);
float pow(float x, float y);
float hypot(float x, float y);

double sin(double x);
double cos(double x);
double atan2(double y, double x);
double pow(double x, double y);

} // namespace engine::maths
