-- The rights that a client uses, and no others. Make the user first, and run this in the game's database:
--   CREATE USER 'yunxu'@'%' IDENTIFIED BY '...';
-- Running it again takes away whatever else the user was given.

REVOKE ALL PRIVILEGES, GRANT OPTION FROM 'yunxu'@'%';

GRANT SELECT ON `db_monster` TO 'yunxu'@'%';
GRANT SELECT ON `db_stditems` TO 'yunxu'@'%';
GRANT SELECT ON `db_magic` TO 'yunxu'@'%';
GRANT SELECT ON `db_map` TO 'yunxu'@'%';
GRANT SELECT ON `db_heros` TO 'yunxu'@'%';
GRANT SELECT ON `db_setting` TO 'yunxu'@'%';
GRANT SELECT ON `db_artifact` TO 'yunxu'@'%';
GRANT SELECT ON `db_pass` TO 'yunxu'@'%';
GRANT SELECT ON `db_plant` TO 'yunxu'@'%';
GRANT SELECT ON `db_pet` TO 'yunxu'@'%';
GRANT SELECT ON `db_pet_explore` TO 'yunxu'@'%';
GRANT SELECT ON `db_lv` TO 'yunxu'@'%';
GRANT SELECT ON `db_hall` TO 'yunxu'@'%';
GRANT SELECT ON `db_achieve` TO 'yunxu'@'%';
GRANT SELECT ON `db_store` TO 'yunxu'@'%';
GRANT SELECT ON `db_seed` TO 'yunxu'@'%';
GRANT SELECT ON `db_collect` TO 'yunxu'@'%';
GRANT SELECT ON `db_signin` TO 'yunxu'@'%';
GRANT SELECT ON `db_pars` TO 'yunxu'@'%';
GRANT SELECT ON `db_basetask` TO 'yunxu'@'%';
GRANT SELECT ON `db_accumulatedrewards` TO 'yunxu'@'%';
GRANT SELECT ON `db_fate` TO 'yunxu'@'%';
GRANT SELECT ON `db_vip` TO 'yunxu'@'%';
GRANT SELECT ON `db_formula` TO 'yunxu'@'%';
GRANT SELECT ON `db_suit` TO 'yunxu'@'%';
GRANT SELECT ON `db_dec` TO 'yunxu'@'%';
GRANT SELECT ON `db_weather` TO 'yunxu'@'%';
GRANT SELECT ON `versions` TO 'yunxu'@'%';

GRANT SELECT, INSERT, UPDATE ON `mo_user_base` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_value` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_hero` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_setting` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_artifact` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_pass` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_plant` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_pet_explore` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_pet` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_world` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_achieve` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_seed` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_needlist` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_collect` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_signin` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_greenhandguide` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_player_buff` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_emial` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_rewards_state` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_rank` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_world_boss_rank` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_trial_towers` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `db_world_boss` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `user_login` TO 'yunxu'@'%';
GRANT SELECT, INSERT, UPDATE ON `mo_user_iphone` TO 'yunxu'@'%';

GRANT SELECT, INSERT, UPDATE, DELETE ON `user_world_boss_copy1` TO 'yunxu'@'%';
GRANT SELECT, INSERT ON `mo_user_tap` TO 'yunxu'@'%';
GRANT SELECT, INSERT, DELETE ON `user_message_window` TO 'yunxu'@'%';
GRANT SELECT, DELETE ON `server_mail` TO 'yunxu'@'%';
GRANT INSERT ON `loglist` TO 'yunxu'@'%';
GRANT INSERT ON `history_world_boss` TO 'yunxu'@'%';
-- After a batch whose answer was lost, the client looks whether its row arrived.
GRANT INSERT, SELECT ON `history_server_mail` TO 'yunxu'@'%';
