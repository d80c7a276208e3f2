#pragma once
// In an interactive run the engine's main queue and the window layer's loop are one: the
// queue's waits run the layer's work, the layer's modal waits run the queue's events, and on
// a backend without a toolkit the layer keeps the engine's clock.

void JoinWindowLoop();
void LeaveWindowLoop();
