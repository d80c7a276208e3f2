#pragma once
// The application's load-combination manager: the "Concrete", "Masonry" and "Stability"
// managers of load-combination sets, their registry places below the product's key, and
// the start-up that fills them with the user's stored sets and the code-defined ones.

#include "framework/core/AppLoadCombinationManager.h"
#include "framework/model/DescribedObject.h"
#include "loadcombos/PersistedLoadCombinationManager.h"

#include <array>

class CTzqLoadCombinationManager_ : public CObject, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }
    const CModelDescription& GetDescription() const override;
    // Only the key itself: the managers keep their sets in the registry themselves.
    virtual void SaveToRegistry(HKEY root, const CString& key) { SaveFieldsTo(root, key); }
    virtual void LoadFromRegistry(HKEY root, const CString& key) { LoadFieldsFrom(root, key); }

    CString m_Name; // empty, in memory only
    CPersistedLoadCombinationManager m_Concrete;
    CPersistedLoadCombinationManager m_Masonry;
    CPersistedLoadCombinationManager m_Stability;

protected:
    void* FieldOwner() override { return this; }
};

class CTzqLoadCombinationManager : public CTzqLoadCombinationManager_, public CAppLoadCombinationManager {
    DECLARE_SERIAL(CTzqLoadCombinationManager)
public:
    static constexpr UINT kTabImageResourceId = 310;

    CTzqLoadCombinationManager();

    void GetManagers(CObArray& managers) override;
    LONG SaveManagers() override;
    void LoadManagers() override;
    UINT GetTabImageResourceId() const override { return kTabImageResourceId; }
    BOOL OffersAashtoFactors() const override { return TRUE; }

    // Gives the managers their places below the application's key (under the current user),
    // loads the user's sets, then adds the built-in sets and those of newer code editions,
    // each step concrete, masonry, stability.
    void StartUp(const CString& applicationKey);

private:
    // Concrete, masonry, stability.
    std::array<CPersistedLoadCombinationManager*, 3> Managers();
};

// The process-wide manager, created and published on first use.
CTzqLoadCombinationManager* GetTzqLoadCombinationManager();
// Withdraws and drops the process-wide manager so that the next use creates a fresh one; for tests.
void ResetTzqLoadCombinationManager();
