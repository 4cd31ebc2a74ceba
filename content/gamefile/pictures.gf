# The picture question (all levels): flags drawn large by the atlas, the answer the country.
# The lines between "# generate" and "# end generate" are written by roam-facts from
# content/facts/flags.tsv; the flags' pictures go into the world's game pictures with them.

section 40 PictureFlags
# generate flags world
# flag of Canada: atlas flags-large/pictures.txt 40001 CAN.png, drawn from iso-flags-svg ca.svg
Canada,,40001
# flag of United States: atlas flags-large/pictures.txt 40002 USA.png, drawn from iso-flags-svg us.svg
United States,,40002
# flag of Mexico: atlas flags-large/pictures.txt 40003 MEX.png, drawn from iso-flags-svg mx.svg
Mexico,,40003
# flag of Jamaica: atlas flags-large/pictures.txt 40013 JAM.png, drawn from iso-flags-svg jm.svg
Jamaica,,40013
# flag of Cuba: atlas flags-large/pictures.txt 40012 CUB.png, drawn from iso-flags-svg cu.svg
Cuba,,40012
# flag of Guatemala: atlas flags-large/pictures.txt 40006 GTM.png, drawn from iso-flags-svg gt.svg
Guatemala,,40006
# flag of Panama: atlas flags-large/pictures.txt 40011 PAN.png, drawn from iso-flags-svg pa.svg
Panama,,40011
# flag of Dominican Republic: atlas flags-large/pictures.txt 40015 DOM.png, drawn from iso-flags-svg do.svg
Dominican Republic,,40015
# flag of Haiti: atlas flags-large/pictures.txt 40014 HTI.png, drawn from iso-flags-svg ht.svg
Haiti,,40014
# flag of Trinidad and Tobago: atlas flags-large/pictures.txt 40017 TTO.png, drawn from iso-flags-svg tt.svg
Trinidad and Tobago,,40017
# flag of Bahamas: atlas flags-large/pictures.txt 40016 BHS.png, drawn from iso-flags-svg bs.svg
Bahamas,,40016
# flag of Brazil: atlas flags-large/pictures.txt 40027 BRA.png, drawn from iso-flags-svg br.svg
Brazil,,40027
# flag of Argentina: atlas flags-large/pictures.txt 40025 ARG.png, drawn from iso-flags-svg ar.svg
Argentina,,40025
# flag of Chile: atlas flags-large/pictures.txt 40028 CHL.png, drawn from iso-flags-svg cl.svg
Chile,,40028
# flag of Colombia: atlas flags-large/pictures.txt 40029 COL.png, drawn from iso-flags-svg co.svg
Colombia,,40029
# flag of Peru: atlas flags-large/pictures.txt 40033 PER.png, drawn from iso-flags-svg pe.svg
Peru,,40033
# flag of Uruguay: atlas flags-large/pictures.txt 40035 URY.png, drawn from iso-flags-svg uy.svg
Uruguay,,40035
# flag of United Kingdom: atlas flags-large/pictures.txt 40079 GBR.png, drawn from iso-flags-svg gb.svg
United Kingdom,,40079
# flag of France: atlas flags-large/pictures.txt 40049 FRA.png, drawn from iso-flags-svg fr.svg
France,,40049
# flag of Germany: atlas flags-large/pictures.txt 40050 DEU.png, drawn from iso-flags-svg de.svg
Germany,,40050
# flag of Italy: atlas flags-large/pictures.txt 40055 ITA.png, drawn from iso-flags-svg it.svg
Italy,,40055
# flag of Spain: atlas flags-large/pictures.txt 40075 ESP.png, drawn from iso-flags-svg es.svg
Spain,,40075
# flag of Portugal: atlas flags-large/pictures.txt 40069 PRT.png, drawn from iso-flags-svg pt.svg
Portugal,,40069
# flag of Greece: atlas flags-large/pictures.txt 40051 GRC.png, drawn from iso-flags-svg gr.svg
Greece,,40051
# flag of Sweden: atlas flags-large/pictures.txt 40076 SWE.png, drawn from iso-flags-svg se.svg
Sweden,,40076
# flag of Norway: atlas flags-large/pictures.txt 40067 NOR.png, drawn from iso-flags-svg no.svg
Norway,,40067
# flag of Denmark: atlas flags-large/pictures.txt 40046 DNK.png, drawn from iso-flags-svg dk.svg
Denmark,,40046
# flag of Finland: atlas flags-large/pictures.txt 40048 FIN.png, drawn from iso-flags-svg fi.svg
Finland,,40048
# flag of Switzerland: atlas flags-large/pictures.txt 40077 CHE.png, drawn from iso-flags-svg ch.svg
Switzerland,,40077
# flag of Poland: atlas flags-large/pictures.txt 40068 POL.png, drawn from iso-flags-svg pl.svg
Poland,,40068
# flag of Ukraine: atlas flags-large/pictures.txt 40078 UKR.png, drawn from iso-flags-svg ua.svg
Ukraine,,40078
# flag of Netherlands: atlas flags-large/pictures.txt 40065 NLD.png, drawn from iso-flags-svg nl.svg
Netherlands,,40065
# flag of Belgium: atlas flags-large/pictures.txt 40041 BEL.png, drawn from iso-flags-svg be.svg
Belgium,,40041
# flag of Austria: atlas flags-large/pictures.txt 40039 AUT.png, drawn from iso-flags-svg at.svg
Austria,,40039
# flag of Czech Republic: atlas flags-large/pictures.txt 40045 CZE.png, drawn from iso-flags-svg cz.svg
Czech Republic,,40045
# flag of Estonia: atlas flags-large/pictures.txt 40047 EST.png, drawn from iso-flags-svg ee.svg
Estonia,,40047
# flag of Lithuania: atlas flags-large/pictures.txt 40059 LTU.png, drawn from iso-flags-svg lt.svg
Lithuania,,40059
# flag of Croatia: atlas flags-large/pictures.txt 40044 HRV.png, drawn from iso-flags-svg hr.svg
Croatia,,40044
# flag of Albania: atlas flags-large/pictures.txt 40037 ALB.png, drawn from iso-flags-svg al.svg
Albania,,40037
# flag of Hungary: atlas flags-large/pictures.txt 40052 HUN.png, drawn from iso-flags-svg hu.svg
Hungary,,40052
# flag of Russia: atlas flags-large/pictures.txt 40105 RUS.png, drawn from iso-flags-svg ru.svg
Russia,,40105
# flag of Bosnia and Herzegovina: atlas flags-large/pictures.txt 40042 BIH.png, drawn from iso-flags-svg ba.svg
Bosnia and Herzegovina,,40042
# flag of Japan: atlas flags-large/pictures.txt 40092 JPN.png, drawn from iso-flags-svg jp.svg
Japan,,40092
# flag of China: atlas flags-large/pictures.txt 40088 CHN.png, drawn from iso-flags-svg cn.svg
China,,40088
# flag of India: atlas flags-large/pictures.txt 40090 IND.png, drawn from iso-flags-svg in.svg
India,,40090
# flag of South Korea: atlas flags-large/pictures.txt 40095 KOR.png, drawn from iso-flags-svg kr.svg
South Korea,,40095
# flag of Thailand: atlas flags-large/pictures.txt 40110 THA.png, drawn from iso-flags-svg th.svg
Thailand,,40110
# flag of Nepal: atlas flags-large/pictures.txt 40102 NPL.png, drawn from iso-flags-svg np.svg
Nepal,,40102
# flag of Bangladesh: atlas flags-large/pictures.txt 40084 BGD.png, drawn from iso-flags-svg bd.svg
Bangladesh,,40084
# flag of Mongolia: atlas flags-large/pictures.txt 40100 MNG.png, drawn from iso-flags-svg mn.svg
Mongolia,,40100
# flag of Kazakhstan: atlas flags-large/pictures.txt 40093 KAZ.png, drawn from iso-flags-svg kz.svg
Kazakhstan,,40093
# flag of Philippines: atlas flags-large/pictures.txt 40104 PHL.png, drawn from iso-flags-svg ph.svg
Philippines,,40104
# flag of Malaysia: atlas flags-large/pictures.txt 40098 MYS.png, drawn from iso-flags-svg my.svg
Malaysia,,40098
# flag of Sri Lanka: atlas flags-large/pictures.txt 40107 LKA.png, drawn from iso-flags-svg lk.svg
Sri Lanka,,40107
# flag of Pakistan: atlas flags-large/pictures.txt 40103 PAK.png, drawn from iso-flags-svg pk.svg
Pakistan,,40103
# flag of Turkey: atlas flags-large/pictures.txt 40115 TUR.png, drawn from iso-flags-svg tr.svg
Turkey,,40115
# flag of Israel: atlas flags-large/pictures.txt 40119 ISR.png, drawn from iso-flags-svg il.svg
Israel,,40119
# flag of Saudi Arabia: atlas flags-large/pictures.txt 40124 SAU.png, drawn from iso-flags-svg sa.svg
Saudi Arabia,,40124
# flag of Iran: atlas flags-large/pictures.txt 40123 IRN.png, drawn from iso-flags-svg ir.svg
Iran,,40123
# flag of Lebanon: atlas flags-large/pictures.txt 40118 LBN.png, drawn from iso-flags-svg lb.svg
Lebanon,,40118
# flag of Qatar: atlas flags-large/pictures.txt 40127 QAT.png, drawn from iso-flags-svg qa.svg
Qatar,,40127
# flag of United Arab Emirates: atlas flags-large/pictures.txt 40128 ARE.png, drawn from iso-flags-svg ae.svg
United Arab Emirates,,40128
# flag of Egypt: atlas flags-large/pictures.txt 40131 EGY.png, drawn from iso-flags-svg eg.svg
Egypt,,40131
# flag of Kenya: atlas flags-large/pictures.txt 40156 KEN.png, drawn from iso-flags-svg ke.svg
Kenya,,40156
# flag of South Africa: atlas flags-large/pictures.txt 40176 ZAF.png, drawn from iso-flags-svg za.svg
South Africa,,40176
# flag of Nigeria: atlas flags-large/pictures.txt 40169 NGA.png, drawn from iso-flags-svg ng.svg
Nigeria,,40169
# flag of Ghana: atlas flags-large/pictures.txt 40153 GHA.png, drawn from iso-flags-svg gh.svg
Ghana,,40153
# flag of Ethiopia: atlas flags-large/pictures.txt 40150 ETH.png, drawn from iso-flags-svg et.svg
Ethiopia,,40150
# flag of Morocco: atlas flags-large/pictures.txt 40165 MAR.png, drawn from iso-flags-svg ma.svg
Morocco,,40165
# flag of Tanzania: atlas flags-large/pictures.txt 40179 TZA.png, drawn from iso-flags-svg tz.svg
Tanzania,,40179
# flag of Botswana: atlas flags-large/pictures.txt 40135 BWA.png, drawn from iso-flags-svg bw.svg
Botswana,,40135
# flag of Zimbabwe: atlas flags-large/pictures.txt 40184 ZWE.png, drawn from iso-flags-svg zw.svg
Zimbabwe,,40184
# flag of Namibia: atlas flags-large/pictures.txt 40167 NAM.png, drawn from iso-flags-svg na.svg
Namibia,,40167
# flag of Libya: atlas flags-large/pictures.txt 40159 LBY.png, drawn from iso-flags-svg ly.svg
Libya,,40159
# flag of Uganda: atlas flags-large/pictures.txt 40182 UGA.png, drawn from iso-flags-svg ug.svg
Uganda,,40182
# flag of Somalia: atlas flags-large/pictures.txt 40175 SOM.png, drawn from iso-flags-svg so.svg
Somalia,,40175
# flag of Rwanda: atlas flags-large/pictures.txt 40170 RWA.png, drawn from iso-flags-svg rw.svg
Rwanda,,40170
# flag of Australia: atlas flags-large/pictures.txt 40185 AUS.png, drawn from iso-flags-svg au.svg
Australia,,40185
# flag of Papua New Guinea: atlas flags-large/pictures.txt 40187 PNG.png, drawn from iso-flags-svg pg.svg
Papua New Guinea,,40187
# flag of Fiji: atlas flags-large/pictures.txt 40188 FJI.png, drawn from iso-flags-svg fj.svg
Fiji,,40188
# flag of Tonga: atlas flags-large/pictures.txt 40192 TON.png, drawn from iso-flags-svg to.svg
Tonga,,40192
# end generate
