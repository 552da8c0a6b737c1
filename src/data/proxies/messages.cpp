/*
 * Handles messages, mails and log lines, which are not bound to one zone. The broadcast window is
 * re-read from its table into SumSave, and the same read trims the table. Sending a message
 * re-reads the window first, because the new message's id is derived from it. Log lines pass
 * through log_list, which holds them until their insert has gone through.
 */
#include "data/proxies/user_instace_proxy.h"
#include "data/records/read_db.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

constexpr std::size_t kept_messages = 50;

/// A mail that cannot be read spoils only itself: it keeps what could be read, and says why.
db_mail_vo read_mail(const sql::Row& row) {
  // Columns are read one by one, so a malformed column does not stop those after it. With several
  // bad columns, fault holds the error of the last one.
  db_mail_vo mail;
  for (const Column& column : mail.columns()) {
    try {
      ReadDb::Read(Mysql_Table_Name::server_mail, row, {column});
    } catch (const MalformedRow& error) {
      mail.fault = error.what();
    }
  }
  try {
    mail.mail_id = parse<int>(row["id"]);
    mail.Init();
  } catch (const ParseError& error) {
    mail.fault = MalformedRow(Mysql_Table_Name::server_mail, row, "user_value", error.what()).what();
  }
  return mail;
}

}  // namespace

void User_Instace_Proxy::Read_user_messageWindow() {
  with_session([this] {
    const sql::Rows rows = MysqlDb->ReadFullTable(Table::user_message_window);
    std::vector<BroadcastMessage> messages;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // With 53 rows, indexes 0 to 2 are deleted and 3 to 52 are kept. Adding on the left avoids
      // rows.size() - kept_messages, which would wrap around in unsigned arithmetic when there are
      // fewer than 50 rows.
      if (i + kept_messages < rows.size()) {
        // By the row's own key: two clients that broadcast at once give their messages the same `id`.
        MysqlDb->Delete(Table::user_message_window, {"row_id"}, {rows[i]["row_id"]});
      } else {
        messages.push_back(ReadDb::Read<BroadcastMessage>(Table::user_message_window, rows[i]));
      }
    }
    SumSave::crt_message_window = std::move(messages);
  });
}

void User_Instace_Proxy::Refres_huser_messageWindow(const std::string& text) {
  Read_user_messageWindow();
  const auto& window = SumSave::crt_message_window;
  const int id = window.empty() ? 1 : saturating_add(window.back().id, 1);
  with_open_session([&] {
    in_held_transaction([&] {
      MysqlDb->InsertInto(Table::user_message_window, {"0", to_text(id), SumSave::crt_user.uid, text});
    });
  });
}

void User_Instace_Proxy::Read_Mail() {
  with_session([this] {
    SumSave::Db_Mails = ArrayHelper::Select(MysqlDb->ReadFullTable(Table::server_mail), read_mail);
  });
}

void User_Instace_Proxy::loglist(const std::string& text) {
  log_list.push_back(text);
  with_session([this] { write_log_lines(); });
}

void User_Instace_Proxy::write_log_lines() {
  // A line leaves the list after its insert has returned. If the insert throws, that line and the
  // later ones stay, in order, for the next call.
  for (; !log_list.empty(); log_list.erase(log_list.begin()))
    MysqlDb->InsertInto(Table::loglist, {"0", log_list.front()});
}

}  // namespace yunxu
