#pragma once
// Gives an engineering command handler its two session sub-handlers, in this order: Load
// Combinations (317) and Units (316) over the session's managers, then Preferences (318) over
// its preferences manager; the handler observes both. A NULL session leaves every manager NULL.

class CEngineeringCommandHandler;
class CEngineeringSessionInfo;

void AddSessionCommandHandlers(CEngineeringCommandHandler& handler, CEngineeringSessionInfo* session);
