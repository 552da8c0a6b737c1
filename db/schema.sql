-- The game's 65 tables, for MariaDB 10 and MySQL 8. Running it again changes nothing.
--
-- The client inserts rows without naming their columns, so the order of the columns matters. Texts compare
-- case-sensitively, and NULL reads as the empty text. Rows are read in the order of their keys.

-- ---- Configuration: read whole at start-up, and loaded from content/.

CREATE TABLE IF NOT EXISTS `db_monster` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `show_name` VARCHAR(64) NOT NULL DEFAULT '',
  `index` INT NOT NULL DEFAULT 0,
  `Lv` INT NOT NULL DEFAULT 0,
  `Exp` BIGINT NOT NULL DEFAULT 0,
  `icon` VARCHAR(64) NOT NULL DEFAULT '',
  `MaxHP` BIGINT NOT NULL DEFAULT 0,
  `MaxMp` INT NOT NULL DEFAULT 0,
  `internalforceMP` INT NOT NULL DEFAULT 0,
  `EnergyMp` INT NOT NULL DEFAULT 0,
  `DefMin` INT NOT NULL DEFAULT 0,
  `DefMax` INT NOT NULL DEFAULT 0,
  `MagicDefMin` INT NOT NULL DEFAULT 0,
  `MagicDefMax` INT NOT NULL DEFAULT 0,
  `damageMin` INT NOT NULL DEFAULT 0,
  `damageMax` INT NOT NULL DEFAULT 0,
  `MagicdamageMin` INT NOT NULL DEFAULT 0,
  `MagicdamageMax` INT NOT NULL DEFAULT 0,
  `hit` INT NOT NULL DEFAULT 0,
  `dodge` INT NOT NULL DEFAULT 0,
  `penetrate` INT NOT NULL DEFAULT 0,
  `block` INT NOT NULL DEFAULT 0,
  `crit_rate` INT NOT NULL DEFAULT 0,
  `crit_damage` INT NOT NULL DEFAULT 0,
  `double_damage` INT NOT NULL DEFAULT 0,
  `Lucky` INT NOT NULL DEFAULT 0,
  `Real_harm` INT NOT NULL DEFAULT 0,
  `Damage_Reduction` INT NOT NULL DEFAULT 0,
  `Damage_absorption` INT NOT NULL DEFAULT 0,
  `resistance` INT NOT NULL DEFAULT 0,
  `move_speed` INT NOT NULL DEFAULT 0,
  `attack_speed` INT NOT NULL DEFAULT 0,
  `attack_distance` INT NOT NULL DEFAULT 0,
  `bonus_Hp` INT NOT NULL DEFAULT 0,
  `bonus_Mp` INT NOT NULL DEFAULT 0,
  `bonus_Damage` INT NOT NULL DEFAULT 0,
  `bonus_MagicDamage` INT NOT NULL DEFAULT 0,
  `bonus_Def` INT NOT NULL DEFAULT 0,
  `bonus_MagicDef` INT NOT NULL DEFAULT 0,
  `Heal_Hp` INT NOT NULL DEFAULT 0,
  `Heal_Mp` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_stditems` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Name` VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode` VARCHAR(64) NOT NULL DEFAULT '',
  `need_lv` INT NOT NULL DEFAULT 0,
  `equip_lv` INT NOT NULL DEFAULT 0,
  `price` INT NOT NULL DEFAULT 0,
  `hp` INT NOT NULL DEFAULT 0,
  `mp` INT NOT NULL DEFAULT 0,
  `defmin` INT NOT NULL DEFAULT 0,
  `defmax` INT NOT NULL DEFAULT 0,
  `macdefmin` INT NOT NULL DEFAULT 0,
  `macdefmax` INT NOT NULL DEFAULT 0,
  `damgemin` INT NOT NULL DEFAULT 0,
  `damagemax` INT NOT NULL DEFAULT 0,
  `magicmin` INT NOT NULL DEFAULT 0,
  `magicmax` INT NOT NULL DEFAULT 0,
  `dec` TEXT,
  `suit` INT NOT NULL DEFAULT 0,
  `suit_name` VARCHAR(64) NOT NULL DEFAULT '',
  `suit_dec` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_magic` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `skill_name` VARCHAR(64) NOT NULL DEFAULT '',
  `skill_type` INT NOT NULL DEFAULT 0,
  `skill_damage_type` INT NOT NULL DEFAULT 0,
  `skill_max_lv` INT NOT NULL DEFAULT 0,
  `skill_need_exp` INT NOT NULL DEFAULT 0, -- the skill's element
  `skill_need_coefficient` TEXT, -- numbers joined by spaces
  `skill_need_state` TEXT, -- 'level skill' entries joined by '*'
  `skill_open_type` TEXT, -- bonus codes joined by spaces; skill_open_value has their values in the same places
  `skill_open_value` TEXT,
  `skill_pos_type` TEXT, -- the same while the skill is on the bar; a single number counts as none
  `skill_pos_value` TEXT,
  `skill_damage` INT NOT NULL DEFAULT 0,
  `skill_power` INT NOT NULL DEFAULT 0,
  `skill_suit_type` INT NOT NULL DEFAULT 0,
  `skill_suit_value` INT NOT NULL DEFAULT 0,
  `skill_spell` INT NOT NULL DEFAULT 7,
  `skill_cd` INT NOT NULL DEFAULT 0, -- in sixtieths of a second
  `skill_state` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_map` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `map_index` INT NOT NULL DEFAULT 0,
  `map_name` VARCHAR(64) NOT NULL DEFAULT '',
  `map_type` INT NOT NULL DEFAULT 0,
  `need_lv` INT NOT NULL DEFAULT 0,
  `need_Required` VARCHAR(64) NOT NULL DEFAULT '', -- the ticket item; empty for none
  `ProfitList` TEXT, -- drop lines joined by '&'; Independent_Drop likewise
  `monster_list` TEXT, -- names joined by spaces
  `map_life` INT NOT NULL DEFAULT 0, -- the monsters' element, 1 to 5; 0 for none
  `Independent_Drop` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_heros` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `show_name` VARCHAR(64) NOT NULL DEFAULT '',
  `hero_type` INT NOT NULL DEFAULT 0,
  `crate_value` TEXT, -- one number for each attribute code, joined by spaces; so are the next two
  `up_base_value` TEXT,
  `up_value` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_setting` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `setting_type` VARCHAR(64) NOT NULL DEFAULT '',
  `setting_value` TEXT -- the choices, joined by spaces
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_artifact` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Artifact_name` VARCHAR(64) NOT NULL DEFAULT '',
  `Artifact_open_need` TEXT, -- 'name count' entries joined by '&'; Artifact_need likewise
  `Artifact_need` TEXT,
  `Artifact_effect` TEXT, -- 'code value-per-level from-level' entries joined by '&'
  `Artifact_type` INT NOT NULL DEFAULT 0,
  `Artifact_dec` TEXT,
  `Artifact_MaxLv` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_pass` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `db_lv` INT NOT NULL DEFAULT 0,
  `db_index` INT NOT NULL DEFAULT 0,
  `reward` TEXT, -- a reward string; uplv_reward likewise
  `uplv_reward` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_plant` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `plantType` VARCHAR(64) NOT NULL DEFAULT '',
  `plantTime` INT NOT NULL DEFAULT 0,
  `HarvestMaterials` VARCHAR(64) NOT NULL DEFAULT '',
  `harvestnumber` INT NOT NULL DEFAULT 0,
  `lossnumber` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_pet` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `petName` VARCHAR(64) NOT NULL DEFAULT '',
  `petEggsName` VARCHAR(64) NOT NULL DEFAULT '',
  `hatchingTime` INT NOT NULL DEFAULT 0,
  `hero_type` INT NOT NULL DEFAULT 0,
  `crate_value` TEXT, -- numbers joined by spaces; so are the next two
  `up_value` TEXT,
  `up_base_value` TEXT,
  `hero_talent` TEXT,
  `pet_explore` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_pet_explore` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `petEvent_name` VARCHAR(64) NOT NULL DEFAULT '',
  `petEvent_reward` TEXT -- entries joined by '&'
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_lv` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `hero_lv_exp` TEXT, -- the experience of each hero level, joined by spaces
  `word_lv_exp` TEXT, -- one piece for each small-world level joined by '&', each 'name count' entries joined by ','
  `world_offect_list` TEXT, -- by small-world level, joined by spaces; word_lv_max_value likewise
  `word_lv_max_value` TEXT,
  `limitation_value` TEXT, -- numbers joined by ','; unit_value likewise
  `unit_value` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_hall` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `otainlist` TEXT, -- names joined by spaces, each list beside the panels that it opens
  `otainpanel` TEXT,
  `maplist` TEXT,
  `mappanel` TEXT,
  `herolist` TEXT,
  `heropanel` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_achieve` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `achieve_type` INT NOT NULL DEFAULT 0,
  `achieve_value` VARCHAR(64) NOT NULL DEFAULT '',
  `achieve_need` TEXT, -- one threshold for each stage, joined by '|'; achieve_show_lv and achieve_reward likewise
  `achieve_show_lv` TEXT,
  `achieve_reward` TEXT,
  `achieve_exchange_offect` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_store` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `StoreType` INT NOT NULL DEFAULT 0,
  `ItemName` VARCHAR(64) NOT NULL DEFAULT '',
  `ItemPrice` INT NOT NULL DEFAULT 0,
  `ItemMaxQuantity` INT NOT NULL DEFAULT 0, -- the daily quota; 0 for none
  `unit` VARCHAR(64) NOT NULL DEFAULT '',
  `discount` VARCHAR(64) NOT NULL DEFAULT '' -- two numbers joined by a space, or empty
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_seed` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `type` VARCHAR(64) NOT NULL DEFAULT '',
  `sequence` INT NOT NULL DEFAULT 0,
  `seed_name` VARCHAR(64) NOT NULL DEFAULT '',
  `seed_formula` VARCHAR(64) NOT NULL DEFAULT '',
  `pill` VARCHAR(64) NOT NULL DEFAULT '',
  `formula` TEXT,
  `pill_effect` VARCHAR(64) NOT NULL DEFAULT '',
  `Weight` INT NOT NULL DEFAULT 0,
  `seed_number` INT NOT NULL DEFAULT 10,
  `rule` INT NOT NULL DEFAULT 0,
  `dicdictionary_index` INT NOT NULL DEFAULT 0,
  `limit` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_collect` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Name` VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode` VARCHAR(64) NOT NULL DEFAULT '',
  `Collect bonuses type` TEXT, -- bonus codes joined by spaces, with their values in the same places of the next column
  `Collect bonuses value` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_signin` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `index` INT NOT NULL DEFAULT 0,
  `value` TEXT -- a reward string
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_pars` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `time` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `openstate` INT NOT NULL DEFAULT 0,
  `device` INT NOT NULL DEFAULT 0, -- only zones with 1 are listed
  `show_name` VARCHAR(64) NOT NULL DEFAULT ''
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_basetask` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `TaskDesc` TEXT,
  `tasktype` VARCHAR(64) NOT NULL DEFAULT '', -- the name or the number of the task's kind
  `Award` TEXT, -- joined by ';', as are AwardNumber and AwardType, in the same places
  `AwardNumber` TEXT,
  `taskorder` INT NOT NULL DEFAULT 0,
  `taskid` INT NOT NULL DEFAULT 0,
  `task_dec_value` TEXT,
  `AwardType` TEXT,
  `progress` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_accumulatedrewards` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `pass_value` TEXT, -- 'need|reward' tiers joined by '*'; signin_value likewise
  `signin_value` TEXT,
  `fate_value` TEXT -- 'issue|milestones' joined by ';', milestones 'draws code value' joined by ','
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_fate` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `fate_index` INT NOT NULL DEFAULT 0,
  `fate_value` TEXT -- 'name*tier*n*n*n' prizes joined by '|'
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_vip` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `vip_lv` INT NOT NULL DEFAULT 0,
  `vip_name` VARCHAR(64) NOT NULL DEFAULT '',
  `vip_exp` INT NOT NULL DEFAULT 0,
  `experienceBonus` INT NOT NULL DEFAULT 0,
  `lingzhuIncome` INT NOT NULL DEFAULT 0,
  `equipmentExplosionRate` INT NOT NULL DEFAULT 0,
  `characterExperience` INT NOT NULL DEFAULT 0,
  `monsterHuntingInterval` INT NOT NULL DEFAULT 0,
  `hpRecovery` INT NOT NULL DEFAULT 0,
  `manaRegeneration` INT NOT NULL DEFAULT 0,
  `goodFortune` INT NOT NULL DEFAULT 0,
  `strengthenCosts` INT NOT NULL DEFAULT 0,
  `offlineInterval` INT NOT NULL DEFAULT 0,
  `signInIncome` INT NOT NULL DEFAULT 0,
  `whippingCorpses` INT NOT NULL DEFAULT 0,
  `upperLimitOfSpiritualEnergy` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_formula` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `formula_type` INT NOT NULL DEFAULT 0,
  `formula_result` TEXT, -- 'name*count*type'
  `formula_need` TEXT -- 'name*count' entries joined by '|'
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_suit` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `suit_name` VARCHAR(64) NOT NULL DEFAULT '',
  `suit_number` INT NOT NULL DEFAULT 0,
  `suit_type` INT NOT NULL DEFAULT 0,
  `suit_value` TEXT -- 'pieces code value' entries joined by '&'
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_dec` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `panel_index` VARCHAR(64) NOT NULL DEFAULT '',
  `title` VARCHAR(64) NOT NULL DEFAULT '',
  `dec` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_weather` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `weather_index` INT NOT NULL DEFAULT 0,
  `weather_type` VARCHAR(64) NOT NULL DEFAULT '',
  `life_value` TEXT, -- 'element value' entries joined by '&'
  `probability` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Characters: one row each, by uid.

CREATE TABLE IF NOT EXISTS `mo_user_base` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `RegisterDate` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `Nowdate` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY (`uid`),
  KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_value` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `now_time` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `user_map_index` VARCHAR(64) NOT NULL DEFAULT '',
  `skill_value` MEDIUMTEXT,
  `house_value` MEDIUMTEXT,
  `bag_value` MEDIUMTEXT,
  `material_value` MEDIUMTEXT,
  `equip_value` MEDIUMTEXT,
  `page_value` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_hero` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `hero_name` VARCHAR(255) NOT NULL DEFAULT '',
  `hero_lv` VARCHAR(64) NOT NULL DEFAULT '',
  `hero_exp` VARCHAR(64) NOT NULL DEFAULT '',
  `hero_pos` VARCHAR(255) NOT NULL DEFAULT '',
  `hero_value` MEDIUMTEXT,
  `hero_material` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_setting` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `setting_value` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_artifact` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `artifact_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `value` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_pass` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `pass_lv` INT NOT NULL DEFAULT 0,
  `pass_exp` INT NOT NULL DEFAULT 0,
  `Max_task_number` INT NOT NULL DEFAULT 0,
  `user_value` MEDIUMTEXT,
  `day_state_value` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_plant` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `plantLeve` INT NOT NULL DEFAULT 0,
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_pet_explore` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_pet` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_world` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `World_Lv` INT NOT NULL DEFAULT 0,
  `user_value` TEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_achieve` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `par` INT NOT NULL DEFAULT 0,
  `achieve_exp` MEDIUMTEXT,
  `achieve_lvs` MEDIUMTEXT,
  KEY (`uid`),
  KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_seed` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` MEDIUMTEXT,
  `formula_value` MEDIUMTEXT,
  `user_use_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_needlist` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `store_value` MEDIUMTEXT,
  `map_value` MEDIUMTEXT,
  `fate_value` MEDIUMTEXT,
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_collect` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `collect_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_signin` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `now_time` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `number` INT NOT NULL DEFAULT 0,
  `user_value` MEDIUMTEXT,
  `max_number` INT NOT NULL DEFAULT 0,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_greenhandguide` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `crt_task` INT NOT NULL DEFAULT 0,
  `valuelist` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_player_buff` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `player_Buff` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_emial` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_rewards_state` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `accumulated_rewards` MEDIUMTEXT,
  `Real_recharge` INT NOT NULL DEFAULT 0,
  `sum_recharge` INT NOT NULL DEFAULT 0,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_world_boss_copy1` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `par` INT NOT NULL DEFAULT 0,
  `damage` BIGINT NOT NULL DEFAULT 0,
  `datetime` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY (`uid`),
  KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Zones: one row each. The unique key settles which client makes it.

CREATE TABLE IF NOT EXISTS `user_rank` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `value` MEDIUMTEXT,
  UNIQUE KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_world_boss_rank` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `value` MEDIUMTEXT,
  UNIQUE KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_trial_towers` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `value` MEDIUMTEXT,
  UNIQUE KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_world_boss` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `boos_Name` VARCHAR(64) NOT NULL DEFAULT '',
  `maxhp` VARCHAR(64) NOT NULL DEFAULT '',
  `number` INT NOT NULL DEFAULT 0,
  `DamageLevel` TEXT,
  `UpTime` VARCHAR(64) NOT NULL DEFAULT '',
  UNIQUE KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Accounts.

-- `login` is the lock number of the one client that may write for the character.
CREATE TABLE IF NOT EXISTS `user_login` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `login` INT NOT NULL DEFAULT 0,
  UNIQUE KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `mo_user_tap` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `Tapid` VARCHAR(255) NOT NULL DEFAULT '',
  `name` VARCHAR(255) NOT NULL DEFAULT '',
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  UNIQUE KEY (`par`, `Tapid`),
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- `password` is an Argon2id hash; `verify` is the bound device's token, or a marker.
CREATE TABLE IF NOT EXISTS `mo_user_iphone` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `par` INT NOT NULL DEFAULT 0,
  `account` VARCHAR(255) NOT NULL DEFAULT '',
  `password` VARCHAR(255) NOT NULL DEFAULT '',
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `verify` VARCHAR(64) NOT NULL DEFAULT '',
  KEY (`par`, `account`),
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Shared by every zone.

CREATE TABLE IF NOT EXISTS `versions` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Version` VARCHAR(64) NOT NULL DEFAULT '',
  `Weather` VARCHAR(64) NOT NULL DEFAULT '',
  `WeatherTime` VARCHAR(64) NOT NULL DEFAULT '',
  `Activity` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_message_window` (
  `row_id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `id` INT NOT NULL DEFAULT 0,
  `prizedraw_uid` VARCHAR(64) NOT NULL DEFAULT '',
  `prizedraw_value` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `server_mail` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `mail_time` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `mail_par` INT NOT NULL DEFAULT 0,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` TEXT,
  `dec` TEXT,
  `moeny` INT NOT NULL DEFAULT 0,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Only ever added to.

CREATE TABLE IF NOT EXISTS `loglist` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `line` MEDIUMTEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `history_server_mail` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `mail_time` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `mail_par` INT NOT NULL DEFAULT 0,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` TEXT,
  `dec` TEXT,
  `moeny` INT NOT NULL DEFAULT 0,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `history_world_boss` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `par` INT NOT NULL DEFAULT 0,
  `damage` BIGINT NOT NULL DEFAULT 0,
  `datetime` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY (`uid`),
  KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- ---- Reserved; the client does not use them.

CREATE TABLE IF NOT EXISTS `mo_user_pet_hatching` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `user_value` MEDIUMTEXT,
  KEY (`uid`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_world_boss` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uid` VARCHAR(64) NOT NULL DEFAULT '',
  `par` INT NOT NULL DEFAULT 0,
  `damage` BIGINT NOT NULL DEFAULT 0,
  `datetime` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY (`uid`),
  KEY (`par`)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_magic_copy1` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `skill_name` VARCHAR(64) NOT NULL DEFAULT '',
  `skill_type` INT NOT NULL DEFAULT 0,
  `skill_damage_type` INT NOT NULL DEFAULT 0,
  `skill_max_lv` INT NOT NULL DEFAULT 0,
  `skill_need_exp` INT NOT NULL DEFAULT 0,
  `skill_need_coefficient` TEXT,
  `skill_need_state` TEXT,
  `skill_open_type` TEXT,
  `skill_open_value` TEXT,
  `skill_pos_type` TEXT,
  `skill_pos_value` TEXT,
  `skill_damage` INT NOT NULL DEFAULT 0,
  `skill_power` INT NOT NULL DEFAULT 0,
  `skill_suit_type` INT NOT NULL DEFAULT 0,
  `skill_suit_value` INT NOT NULL DEFAULT 0,
  `skill_spell` INT NOT NULL DEFAULT 7,
  `skill_cd` INT NOT NULL DEFAULT 0,
  `skill_state` INT NOT NULL DEFAULT 0
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `db_collect_copy1` (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `Name` VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode` VARCHAR(64) NOT NULL DEFAULT '',
  `Collect bonuses type` TEXT,
  `Collect bonuses value` TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;
