#pragma once
// "System Tray" (the wizard's notification-area icon, hiding and bringing back the wizard)
// and "MessageBalloon" (a balloon message from the icon).

class CommandRegistry;

void RegisterTrayCommands(CommandRegistry& commands);
