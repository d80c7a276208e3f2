#pragma once
// CAutoPropertyCtrl2: a grid bound to one property page. It shows the page's items and fills
// itself again when the page asks for it (hint 11), keeping the selection when the item with
// the same id still has the same label.

#include "framework/ui/PropertyCtrl2.h"

class CPropertyProvider2;
class CValidationResult;

class CAutoPropertyCtrl2 : public CPropertyCtrl2 {
public:
    explicit CAutoPropertyCtrl2(CPropertyProvider2* provider = nullptr);

    // NULL empties the grid and both id lists.
    void SetProvider(CPropertyProvider2* provider, BOOL refill);
    CPropertyProvider2* GetProvider() const { return m_provider; }
    // The page's items again, none selected; hint 12 to the grid's observers.
    void Refill();
    // Checks the object behind the page: the page itself when it can be validated, else the
    // owner of a property collection. TRUE without one.
    BOOL Validate(CValidationResult& result);

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

private:
    CPropertyProvider2* m_provider = nullptr;
};
