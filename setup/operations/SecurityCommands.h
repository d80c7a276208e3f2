#pragma once
// The script's security and account commands.
//
// "Set Access Control": p1 object name; p2-p6 its kind (file or folder, share, registry key,
// service, printer; the last TRUE decides, none does nothing); trustees p7 Everyone, p8 the
// current user, p9 Authenticated Users, p10 a named account; p11 read, p12 write (both: full
// control); p13 clear the access list; p14 Everyone full control. Granting comes before
// clearing, clearing before Everyone's full control.
//
// "Create User": p1 name, p2 full name, p3 comment, p4 password, p5 cannot change password,
// p6 never expires, p7 disabled, p8 groups (comma list; the built-in ones by their English
// names in any language). "Delete User" p1; "Create Group" p1 name, p2 comment; "Delete
// Group" p1. A failure is one setup-log line and "error <status>" in LASTERROR; the script
// goes on. An existing user gains no memberships.

class CommandRegistry;

void RegisterSecurityCommands(CommandRegistry& commands);
