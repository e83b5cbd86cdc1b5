/*
 * Fills a list with one `TaskItem` for each row of the task table. The cell renderer is set once
 * in `OnUIInit`, and each opening then sets the row count, from which the list asks `OnCellRender`
 * for its cells.
 */
#include "game/economy/features/tasks/task_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/features/tasks/task_item.h"
#include "game/economy/tables/task_table.h"
#include "ui/lists/list_view.h"

namespace Tallowin::Game {

void TaskPanel::RefreshRewards() {
    m_LstView->SetDataCount(TDTaskTable::count());
}

void TaskPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_LstView", m_LstView)("m_TitleImg", m_TitleImg);
}

void TaskPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TaskPanel::OnClickClose);
    m_LstView->SetCellRenderer({this, &TaskPanel::OnCellRender});
}

void TaskPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    RefreshRewards();
    ShowTitle(*m_TitleImg, "Task_");
}

void TaskPanel::OnCellRender(Node& cell, int index) {
    // The index comes from the count given in `RefreshRewards`, so it stays inside the table as
    // long as the two agree.
    const TDTask& task = *TDTaskTable::dataList()[index];
    cell.SetName("Task" + std::to_string(task.id));
    cell.GetComponent<TaskItem>()->SetItem(*this, task);
}

}  // namespace Tallowin::Game
