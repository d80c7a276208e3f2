#pragma once
// The application configuration: the abstract factory of the shell's parts (document data,
// command handler, window manager, about box) and the source of every product constant. The
// first configuration constructed becomes the process-wide one until it is destroyed; the
// product's class fills in the answers, these are the framework's defaults.

#include "platform/mfc/String.h"

class CDialog;
class CZvtCommandHandler;
class CZvtDocumentData;
class CZvtWindowManager;

// The products of the family; the current product selects their rows of the family table.
enum ETFennaApp {
    FENNA_RETAINING_WALL = 0,
    FENNA_FOOTING = 1,
    FENNA_MASONRY = 2,
    FENNA_CONCRETE_WALL = 3,
    FENNA_NONE = 4,
};

// The publisher edition of the program, which picks the about box's pictures.
enum ETAppPublisher {
    PUBLISHER_DEFAULT = 0,
    PUBLISHER_FIRST = 1,
    PUBLISHER_SECOND = 2,
};

class CZvtAppConfig {
public:
    CZvtAppConfig();
    virtual ~CZvtAppConfig();
    CZvtAppConfig(const CZvtAppConfig&) = delete;
    CZvtAppConfig& operator=(const CZvtAppConfig&) = delete;

    // The process-wide configuration; NULL before one is made.
    static CZvtAppConfig* GetInstance();

    virtual CString GetProductTitle() const = 0;
    virtual CString GetCompanyName() const = 0;
    virtual CString GetRegistryKey() const = 0;
    virtual CString GetProductId() const = 0;
    virtual int GetDocTemplateResourceId() const = 0;
    virtual int GetMainFrameResourceId() const = 0;
    // New objects the caller owns; NULL when the product makes none.
    virtual CZvtDocumentData* CreateDocumentData() = 0;
    virtual CZvtCommandHandler* CreateCommandHandler() { return nullptr; }
    // One window manager, made on the first call; the main frame owns it and gives it back
    // (ReleaseWindowManager) before it deletes it, so that the next frame gets a new one.
    virtual CZvtWindowManager* GetWindowManager() { return nullptr; }
    virtual void ReleaseWindowManager(CZvtWindowManager* manager) {}
    virtual CDialog* CreateAboutDialog() { return nullptr; }
    virtual bool HasHelpFile() const { return false; }
    virtual CString GetHelpFileName() const { return CString(); }
    virtual CString GetAboutYears() const { return CString(); }
    // The "/import" switch's file.
    virtual void ImportFile(const CString& path) {}
    // A header text of the product's own for its files; false when the document makes its own.
    virtual bool GetFileHeader(CString& header) const { return false; }
    // Where the feedback keeps its data and the product name it sends; false without feedback.
    virtual bool GetFeedbackInfo(CString& subkey, CString& productName) const { return false; }
    virtual bool GetVersion(CString& version) const { return false; }
    // The maker's FAQ and technical-support pages and the support e-mail as URLs; false without.
    virtual bool GetSupportAddresses(CString& faq, CString& support, CString& mail) const { return false; }
    virtual void GetMinWindowSize(int& width, int& height) const
    {
        width = 800;
        height = 600;
    }
    virtual bool HasStatusBar() const { return true; }
    virtual int GetAboutBitmapId() const { return -1; }
    virtual bool WriteSaveHistory() const { return false; }
    virtual ETAppPublisher GetPublisher() const { return PUBLISHER_DEFAULT; }
};

// Runs the configuration's About dialog modally; without a configuration or a dialog a message
// says there is none.
void RunConfiguredAboutDialog();

// The product whose rows the family table answers: FENNA_NONE until a product's configuration
// names itself.
ETFennaApp GetCurrentProduct();
void SetCurrentProduct(ETFennaApp product);
