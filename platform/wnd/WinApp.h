#pragma once
// CWinApp: the program's one application object, made before everything else. The program
// starts in InitInstance; Run runs the layer's loop until the main window is gone or
// PostQuitMessage was called, then ends in ExitInstance, whose answer is the program's exit
// code. When the loop runs out of work, OnIdle updates the main frame's bars and runs the
// layer's idle handlers. Its message map is the last stage of a frame's command routing.
//
// It keeps the document templates (AddDocTemplate) and runs the File commands over the first:
// New, Open (a file dialog over the templates' filters), the recent files, and the question to
// save before the program ends. Its profile lives in the registry under HKEY_CURRENT_USER
// "Software\<registry key>\<application name>\<section>" once SetRegistryKey named the key,
// with the recent-file list in section "Recent File List". The command line (arguments after
// the toolkit took its own) becomes a shell command: a file name opens it, none starts a new
// document, "/register" registers the templates' file types with the desktop.

#include "platform/wnd/CmdTarget.h"

#include "platform/mfc/Map.h"
#include "platform/wnd/Printer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCmdUI;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // The main window; cleared when its window is destroyed.
    CWnd* m_pMainWnd = nullptr;
    // Not owned. Given to SetApplicationName when the program starts, so message boxes carry it.
    LPCTSTR m_pszAppName = nullptr;
    // How the main window first shows (SW_ values); -1 once it has been used.
    int m_nCmdShow;

    // Answers whether the program goes on to Run.
    virtual BOOL InitInstance();
    // The loop, then ExitInstance; answers its code.
    virtual int Run();
    // Answers the program's exit code: PostQuitMessage's, 0 by default.
    virtual int ExitInstance();
    // Idle work; answers whether more is wanted.
    virtual BOOL OnIdle(LONG count);
    // Answers whether the program may close: every document's SaveModified agreed.
    virtual BOOL SaveAllModified();
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    // Documents.
    // Takes the template (made with new).
    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;
    // Destroys every template's frames and deletes their documents, as the program ends.
    void CloseAllDocuments();
    // Opens the file in the first template's document; NULL when it failed or was not left.
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    void OnFileNew();
    // Asks for an existing file and opens it.
    void OnFileOpen();
    // Opens the recent file of the command; an entry whose file fails to open leaves the list.
    BOOL OnOpenRecentFile(UINT id);
    // The open or save dialog over the templates' filters and "All Files"; a save dialog adds
    // the template's extension to a name without one. FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, LPCTSTR title, DWORD flags, BOOL open, CDocTemplate* docTemplate);

    // Profile.
    // The key under "Software" that the profile lives in, with the application's name below it.
    void SetRegistryKey(LPCTSTR key);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    // A NULL value removes the entry; a NULL entry removes the section.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    // Reads the recent-file list of that many entries.
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    // Puts the path first in the recent-file list (and the registry).
    virtual void AddToRecentFileList(LPCTSTR path);
    CRecentFileList* GetRecentFileList() const { return m_recentFiles.get(); }

    // Printing. The printer jobs go to: the system's default printer, else the PDF printer,
    // until the user chooses another in the print or print-setup dialog; kept for the run.
    const TPrinterSettings& GetPrinter();
    void SetPrinter(const TPrinterSettings& printer) { m_printer = printer; }
    BOOL GetPrinterDeviceDefaults(TPrinterSettings* printer);
    // A printer gone from the system since it was chosen gives way to the system's default
    // (else the PDF printer), and the user is told.
    void UpdatePrinterSelection();
    // The print-setup dialog (57606); keeps what the user chose.
    void OnFilePrintSetup();
    // Exit (57665): closes the main window as its close box does, so it may ask to save first.
    void OnAppExit();

    // Command line.
    // The arguments after the program's name, as the system passed them (UTF-8).
    void SetCommandLineArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    const std::vector<std::string>& GetCommandLineArguments() const { return m_arguments; }
    // Gives each argument to ParseParam: a switch (after "-", or "/" with no other "/") without
    // its first character and with the flag set.
    void ParseCommandLine(CCommandLineInfo& info);
    // FALSE when the command failed (a file that did not open) or ends the program (register).
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // The desktop opens files itself; nothing to enable.
    void EnableShellOpen() {}
    // Registers every template's file type with the desktop (ShellFileTypes.h); FALSE when one
    // could not be.
    BOOL RegisterShellFileTypes(BOOL compatible = FALSE);

protected:
    void OnUpdateRecentFileMenu(CCmdUI* ui);

private:
    // The section's key, "Software\<key>\<application name>\<section>".
    CString ProfileKey(LPCTSTR section) const;

    int m_quitCode = 0;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    CString m_registryKey;
    CString m_profileName;
    std::vector<std::string> m_arguments;
    std::optional<TPrinterSettings> m_printer;

    DECLARE_MESSAGE_MAP()
};

// The application object; NULL before one is made.
CWinApp* AfxGetApp();
// Its main window; NULL without one.
CWnd* AfxGetMainWnd();
// Ends the application's loop with the exit code.
void PostQuitMessage(int exitCode);
