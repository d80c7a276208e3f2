#pragma once
// The state keeper of a described object's pages: the snapshot is the object's archive record
// kept in memory; restoring reads it back and tells the object once, through its page, as an
// edit does (hint 10 for the whole object, index -1).

#include "framework/properties/PropertyStateKeeper.h"

class CDescribedObject;
class CSubject;

class CDescribedRecordKeeper : public CPropertyStateKeeper {
public:
    CDescribedRecordKeeper(CDescribedObject& object, CSubject& page) : m_object(object), m_page(page) {}

    std::unique_ptr<CPropertySnapshot> MakeSnapshot() override;
    void Restore(const CPropertySnapshot& snapshot) override;

private:
    CDescribedObject& m_object;
    CSubject& m_page;
};
