#pragma once
// Editors and dialogs without windows, for tests and for running pages without a screen.
// The editors keep what they are told (text, place, visibility, focus); a test types into the
// focused one. Each dialog kind records what it opened with and answers from a script: OK with
// a value, or Cancel; a dialog without a scripted answer is cancelled. The dialogs that check
// their own OK run a test's action instead, which plays the user and answers how the dialog
// closed; without an action they are cancelled.

#include "framework/properties/PropertyEditorHost.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/mfc/StringArray.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CHeadlessPropertyEditorHost;

template <class T>
class TScriptedDialog {
public:
    void AnswerOk(const T& value) { m_answers.push_back(value); }
    void AnswerCancel() { m_answers.push_back(std::nullopt); }
    // Records the value the dialog opened with and gives the next scripted answer.
    BOOL Run(T& value)
    {
        m_requests.push_back(value);
        if (m_answers.empty())
            return FALSE;
        const std::optional<T> answer = m_answers.front();
        m_answers.pop_front();
        if (!answer)
            return FALSE;
        value = *answer;
        return TRUE;
    }
    const std::vector<T>& Requests() const { return m_requests; }

private:
    std::deque<std::optional<T>> m_answers;
    std::vector<T> m_requests;
};

template <class TInterface>
class THeadlessEditorWnd : public TInterface {
public:
    THeadlessEditorWnd(CHeadlessPropertyEditorHost& host, DWORD style, const CRect& rect);
    ~THeadlessEditorWnd() override;

    CPropertyEditorHost* GetHost() const override;
    DWORD GetStyle() const override { return m_style; }
    void MoveWindow(const CRect& rect) override { m_rect = rect; }
    void SetFont(const CFont& font) override { m_font = font; }
    void ShowWindow(BOOL show) override;
    BOOL IsWindowVisible() const override { return m_visible; }
    void SetFocus() override;
    BOOL HasFocus() const override;

    const CRect& GetRect() const { return m_rect; }
    const CFont& GetFont() const { return m_font; }

private:
    // The host, or NULL once it is gone: an item may keep its editor longer than the grid
    // that made it lives, as a control outlives the window of its parent.
    CHeadlessPropertyEditorHost* Host() const;

    std::weak_ptr<CHeadlessPropertyEditorHost*> m_host;
    DWORD m_style;
    CRect m_rect;
    CFont m_font;
    BOOL m_visible = FALSE;
};

class CHeadlessEditCtrl : public THeadlessEditorWnd<CPropertyEditCtrl2> {
public:
    using THeadlessEditorWnd::THeadlessEditorWnd;

    void SetMargins(int left, int right) override { m_margins = CSize(left, right); }
    void SetWindowText(const CString& text) override { m_text = text; }
    CString GetWindowText() const override { return m_text; }
    void SetSel(int start, int end) override { m_selection = CSize(start, end); }
    void GetSel(int& start, int& end) const override;

    CSize GetMargins() const { return m_margins; }
    // The first and last selected characters (-1: to the end).
    CSize GetSel() const { return m_selection; }

private:
    CString m_text;
    CSize m_margins{-1, -1};
    CSize m_selection;
};

class CHeadlessListBox : public THeadlessEditorWnd<CPropertyListBoxCtrl> {
public:
    CHeadlessListBox(CHeadlessPropertyEditorHost& host, DWORD style, const CRect& rect, UINT id) : THeadlessEditorWnd(host, style, rect), m_id(id) {}

    void ResetContent() override;
    void AddString(const CString& text) override { m_entries.Add(text); }
    void SetCurSel(int index) override;
    int GetCurSel() const override { return m_selection; }
    BOOL IsForwardingClick() const override { return m_forwarding; }

    UINT GetId() const { return m_id; }
    const CStringArray& GetEntries() const { return m_entries; }
    void SetForwardingClick(BOOL forwarding) { m_forwarding = forwarding; }

private:
    UINT m_id;
    CStringArray m_entries;
    int m_selection = -1;
    BOOL m_forwarding = FALSE;
};

class CHeadlessPropertyEditorHost : public CPropertyEditorHost {
public:
    CHeadlessPropertyEditorHost() = default;
    CHeadlessPropertyEditorHost(const CHeadlessPropertyEditorHost&) = delete;
    CHeadlessPropertyEditorHost& operator=(const CHeadlessPropertyEditorHost&) = delete;

    std::unique_ptr<CPropertyEditCtrl2> CreateEditCtrl(DWORD style, const CRect& rect) override;
    std::unique_ptr<CPropertyListBoxCtrl> CreateListBox(DWORD style, const CRect& rect, UINT id) override;
    BOOL DoColorDialog(COLORREF& color) override { return m_colorDialog.Run(color); }
    BOOL DoFontDialog(LOGFONT& font) override { return m_fontDialog.Run(font); }
    BOOL DoOpenFileDialog(CString& path) override { return m_fileDialog.Run(path); }
    BOOL DoFolderBrowser(CString& folder) override { return m_folderBrowser.Run(folder); }
    BOOL DoTextEntryDialog(CString& text) override { return m_textEntryDialog.Run(text); }
    void DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup) override;
    BOOL DoRebarCheckListDialog(CRebarCheckListDlg& dialog) override { return RunAction(m_rebarCheckListAction, dialog); }
    BOOL DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog) override { return RunAction(m_quantityArrayChooserAction, dialog); }
    CDC* GetScreenDC() override { return &m_screen; }

    // The editor window that has the focus; NULL when none has it.
    CPropertyEditorWnd* GetFocus() const { return m_focus; }
    CHeadlessEditCtrl* GetFocusedEdit() const { return dynamic_cast<CHeadlessEditCtrl*>(m_focus); }
    CHeadlessListBox* GetFocusedList() const { return dynamic_cast<CHeadlessListBox*>(m_focus); }
    void SetFocus(CPropertyEditorWnd* window) { m_focus = window; }
    int GetCreatedCount() const { return m_createdCount; }
    // What the editors it made hold: it expires with the host.
    std::weak_ptr<CHeadlessPropertyEditorHost*> GetLifetime() const { return m_self; }

    TScriptedDialog<COLORREF> m_colorDialog;
    TScriptedDialog<LOGFONT> m_fontDialog;
    TScriptedDialog<CString> m_fileDialog;
    TScriptedDialog<CString> m_folderBrowser;
    TScriptedDialog<CString> m_textEntryDialog;
    // Each opening of the property list window, and what runs while it is open (the user's work).
    std::vector<TPropertyListSetup> m_propertyListRequests;
    std::function<void(CPropertyProviderCollection&)> m_propertyListAction;
    std::function<BOOL(CRebarCheckListDlg&)> m_rebarCheckListAction;
    std::function<BOOL(CQuantityArrayChooserDlg&)> m_quantityArrayChooserAction;

private:
    template <class TDialog>
    static BOOL RunAction(const std::function<BOOL(TDialog&)>& action, TDialog& dialog)
    {
        return action ? action(dialog) : FALSE;
    }

    CRecordingDC m_screen;
    std::shared_ptr<CHeadlessPropertyEditorHost*> m_self = std::make_shared<CHeadlessPropertyEditorHost*>(this);
    CPropertyEditorWnd* m_focus = nullptr;
    int m_createdCount = 0;
};
