#pragma once

namespace orbilux {

class GraphicsContext;

enum class StepDirection { Decrease, Increase };

// How the "-" or "+" of a step button is drawn. Every button draws a grey
// size-10 sign, except the latitude decrease button of "Planet's Orbit", whose
// black sign keeps the context's default size.
enum class SignStyle { Grey, BlackDefaultSize };

// The outlined arrow of a step button: pointing left with a "-" for a
// decrease, right with a "+" for an increase, filling the context.
void drawStepArrow(GraphicsContext& g, StepDirection direction, SignStyle sign = SignStyle::Grey);

} // namespace orbilux
