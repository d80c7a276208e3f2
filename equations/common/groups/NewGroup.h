#pragma once
// The entries of the group factories' tables: each makes a new group of its class, owned by
// the caller.

class CLogicalEquationGroup;

using TNewGroup = CLogicalEquationGroup* (*)();

template <class T>
CLogicalEquationGroup* NewGroup()
{
    return new T;
}
