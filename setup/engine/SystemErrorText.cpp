/*
 * Turns a system error code into its English message by scanning a fixed table compiled into the
 * program. The first row with the code gives the answer, and a code without a row still gets a
 * text that carries its number, so the caller has something to show for every input. Nothing here
 * changes at run time, so calls need no lock and no order.
 */
#include "setup/engine/SystemErrorText.h"

#include <array>

namespace {

struct ErrorText {
    long code;
    const char* text;
};

// The size has to match the rows: one row too many does not compile, while a size set too high
// appends rows with code 0 and a null text. Row order matters only for a duplicate code, where the
// earlier row wins. The "%1" in the text for 193 is returned as it stands, since nothing here
// fills it in.
constexpr std::array<ErrorText, 39> ErrorTexts = {{
    {0, "The operation completed successfully"},
    {2, "The system cannot find the file specified"},
    {3, "The system cannot find the path specified"},
    {5, "Access is denied"},
    {6, "The handle is invalid"},
    {11, "An attempt was made to load a program with an incorrect format"},
    {17, "The system cannot move the file to a different disk drive"},
    {29, "The system cannot write to the specified device"},
    {32, "The process cannot access the file because it is being used by another process"},
    {53, "The network path was not found"},
    {67, "The network name cannot be found"},
    {80, "The file exists"},
    {87, "The parameter is incorrect"},
    {112, "There is not enough space on the disk"},
    {123, "The filename, directory name, or volume label syntax is incorrect"},
    {127, "The specified procedure could not be found"},
    {145, "The directory is not empty"},
    {183, "Cannot create a file when that file already exists"},
    {193, "%1 is not a valid Win32 application"},
    {1009, "The configuration registry database is corrupt"},
    {1012, "The configuration registry key could not be read"},
    {1013, "The configuration registry key could not be written"},
    {1053, "The service did not respond to the start or control request in a timely fashion"},
    {1056, "An instance of the service is already running"},
    {1058, "The service cannot be started, either because it is disabled or because it has no enabled devices associated with it"},
    {1060, "The specified service does not exist as an installed service"},
    {1062, "The service has not been started"},
    {1072, "The specified service has been marked for deletion"},
    {1073, "The specified service already exists"},
    {1235, "The request was aborted"},
    {1307, "This security ID may not be assigned as the owner of this object"},
    {1332, "No mapping between account names and security IDs was done"},
    {1602, "User cancelled installation"},
    {1603, "Fatal error during installation"},
    {1618, "Another installation is already in progress. Complete that installation before proceeding with this install"},
    {1641, "The requested operation completed successfully. The system will be restarted so the changes can take effect"},
    {1700, "The string binding is invalid"},
    {1745, "The procedure number is out of range"},
    {3010, "The requested operation is successful. Changes will not be effective until the system is rebooted"},
}};

}

std::string SysErrorMessage(long code)
{
    for (const ErrorText& entry : ErrorTexts) {
        if (entry.code == code)
            return entry.text;
    }
    // The number is kept with its sign: 4 gives "Unknown error 4" and -1 gives "Unknown error -1",
    // whereas 5 has already returned "Access is denied" from the loop.
    return "Unknown error " + std::to_string(code);
}
