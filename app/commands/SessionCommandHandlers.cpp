/*
 * Builds the two sub-handlers that serve the session's commands and moves them into the
 * engineering handler, keeping no ownership here.
 */
#include "app/commands/SessionCommandHandlers.h"

#include "app/commands/CommonCommandHandler.h"
#include "app/commands/EngineeringCommandHandler.h"
#include "app/commands/EngineeringCommandIds.h"
#include "app/commands/EngineeringSessionCommandHandler.h"
#include "framework/project/EngineeringSessionInfo.h"

void AddSessionCommandHandlers(CEngineeringCommandHandler& handler, CEngineeringSessionInfo* session)
{
    auto sessionHandler = std::make_unique<CEngineeringSessionCommandHandler>(
        ID_OPTIONS_LOAD_COMBINATIONS, ID_OPTIONS_UNITS, session != nullptr ? session->GetLoadCombinationManager() : nullptr,
        session != nullptr ? session->GetQuantityManager() : nullptr, &handler);
    // Taken before the move, which leaves sessionHandler empty; AttachSessionHandler still needs
    // the pointer, and it is good only while the object lives.
    CEngineeringSessionCommandHandler* added = sessionHandler.get();
    handler.AddSubHandler(std::move(sessionHandler));
    handler.AttachSessionHandler(added);

    auto commonHandler = std::make_unique<CCommonCommandHandler>(session != nullptr ? session->GetPreferencesManager() : nullptr);
    // Attached and mapped before the move, since commonHandler is empty once it has gone to
    // AddSubHandler.
    commonHandler->Attach(&handler);
    commonHandler->MapCommand(ID_OPTIONS_PREFERENCES, &CCommonCommandHandler::OnPreferences);
    handler.AddSubHandler(std::move(commonHandler));
}
